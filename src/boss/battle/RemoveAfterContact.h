#pragma once

class Object;

// Removes a boss object that ends itself on a contact: hidden and inert at once, destroyed on
// the next step. The engine tells the two sides of a contact one after the other and skips the
// second once the first is destroyed, so removing at once would sometimes keep the other side
// (the ball a shot ices, the launcher a shot strikes) from hearing of it.
void RemoveAfterContact(Object& object);
