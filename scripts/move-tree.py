#!/usr/bin/env python3
"""Moves the sources into one folder per job and rewrites every include line to match.

Run it once, from the top of a clean checkout that still has the flat layout (src/content,
the flat src/shell, ...). It `git mv`s every file, rewrites each `#include "..."` to the moved
file's path from src/ (or tests/ for the tests' own helpers), and writes the CMakeLists of the
moved libraries and test programs from the new tree. It is deterministic: running it again on
a newer base gives the same shape, so a move is redone rather than merged by hand.

A file in an old folder that the tables below do not name goes to its folder's default place,
and is printed, so that a new file is noticed and given its proper home.
"""
import os
import re
import subprocess
import sys

# Files of a flat folder that go to a sub-folder; the rest take the folder's default.
SHELL = {
    'core': 'Application CCamera CUtils Multicast ScreenFader ShellSettings Timer Toast '
            'UICamera WallClock',
    'prefs': 'Admob CachedSetting CPlayerPrefs CUtilsPrefs CUtilsRating ConfigController ConnectServer '
             'CurrencyController DevelopmentOnly GameConfig LevelController PlayerSettings PrefKeys '
             'PrefsCommand PrefsSession Settings TavlonUtils WinRecord',
    'sound': 'AudioClips ButtonMusicToggle ButtonSoundToggle Music Sound UiSound',
    'ui': 'AspectCorrection BackKey BackKeyScreen BackgroundChanger CButton ClockText '
          'CurrencyBallance KeyCode KeyFocus MyButton PointerRouter RadioGroup SettingSwitch TButton '
          'TabBehaviour '
          'TimerText UiAnchor UiButton UiElement UiImage UiLayers UiPalette UiRow UiSlider UiText '
          'UiWidget',
    'dialogs': 'Dialog DialogController DialogOverlay DialogShow DialogType OkDialog '
               'QuitGameDialog RateDialog YesNoDialog',
    'navigation': 'BaseController ButtonGotoScene ButtonMoreGames ButtonOpenDialog ButtonPause '
                  'ButtonPlay ButtonRate ButtonReplay DonotDestroyOnLoad FirstSceneController '
                  'GotoScene HomeController LevelButton MapController MapScroll SceneNavigation',
    'guides': 'Guide GuideController',
    '../tools/script': 'ScriptRunner',
}
CHAIN = {
    'level': 'Attack Attacks BossSection BossSectionReader ChainHooks ChainScene Const FieldOccupancy GadgetReader '
             'GadgetSection GameState HudLayout '
             'ItemConfig LevelBackground LevelHudBlocks LevelLoader LevelTemplates PlayField '
             'ShooterType WaveToken',
    'path': 'PathNodes Paths',
    'balls': 'HighContrastBalls MonoUtils Pusher RollOrientation Sphere SphereAround SphereDecal SphereKind '
             'SphereTemplates Trace',
    '': 'SphereController SphereControllerBonus SphereType',
    'match': 'InsertionSide JoinSlide SphereContact SphereControllerMatch SphereJoining '
             'SphereMatch',
    'special': 'AnimationClock BallEffects Burst ContactRules EffectTemplates FollowBall '
               'IceLayers KindChange SpecialContacts SphereControllerEffects',
    '../tools/runners': 'WatchRunner',
    '../tools/validator': 'LevelValidator',
}
PLAY = {
    'launcher': 'AimGuide BallShooter Bound DontRotate GetCanonData LauncherRequest Slot UIEvent',
    'level': 'BattleView FieldView GuideCard HoleApproach HoleWarning MainController '
             'SpecialBallGuides',
    'items': 'BoosterNumber Coin FooterBooster Item ItemBackward ItemBomb ItemCoin ItemColor '
             'ItemMultiColor ItemPause ItemRainBomb OnComplete ShopDialog ShopMessages '
             'SpawnAndMoveObjects',
    'score': 'BonusText CProgress Compliment ScoreNumber Spark StarMark',
    'dialogs': 'ButtonNextLevel CompleteDialog FallenBallCount PauseDialog PausingDialog '
               'ResultStars StatePulse VideoBack',
    '../tools/bot': 'Bot BossTargets ChainOutcome GadgetMoves ShotPlanner',
}
SERVICES = {
    'analytics': 'CFirebase',
    'promotion': 'PictureCache Promotion PromotionController PromotionDocument '
                 'PromotionQuitDialog',
    'ads': 'AdOverlay AdmobController RewardedButton RewardedButtonBase RewardedButtonmap '
           'RewardedVideo',
}
# Whole folders: old → new.
FOLDERS = {
    'src/content/art': 'src/art',
    'src/content/audio': 'src/sounds',
    'src/content/boss': 'src/scenes/boss',
    'src/content/scenes': 'src/scenes/shell',
    'src/content/level': 'src/scenes/level',
    'src/content/dialogs': 'src/scenes/dialogs',
    'src/content/items': 'src/scenes/items',
    'src/content/services': 'src/scenes/services',
    'tests/content/audio': 'tests/sounds',
    'tests/content/scenes': 'tests/scenes/shell',
    'tests/store': 'tests/platform/store',
}
# Single files that leave their folder.
FILES = {
    'src/content/ContentDir': 'src/shell/core',
    'src/content/scenes/ShellDialogs': 'src/scenes/dialogs',
    'src/content/level/LevelRunner': 'src/tools/runners',
    'src/content/level/LevelReport': 'src/tools/runners',
    'src/content/level/StuckWatch': 'src/tools/runners',
    'tests/content/ArtLibraryTest': 'tests/art',
    'tests/content/ArtProbe': 'tests/art',
    'tests/content/ArtWorkshopTest': 'tests/art',
    'tests/content/BallArtTest': 'tests/art',
    'tests/content/PathTest': 'tests/art',
    'tests/content/BossLooksTest': 'tests/scenes/boss',
    'tests/content/scenes/ShellDialogsTest': 'tests/scenes/dialogs',
    'tests/chain/HudLayoutTest': 'tests/chain/level',
    'tests/chain/BossSectionTest': 'tests/chain/level',
    'tests/chain/LevelLoaderTest': 'tests/chain/level',
    'tests/chain/WaveTokenTest': 'tests/chain/level',
    'tests/chain/core/GameStateTest': 'tests/chain/level',
    'tests/chain/PathsTest': 'tests/chain/path',
    'tests/chain/WatchRunnerTest': 'tests/tools/runners',
    'tests/chain/LevelValidatorTest': 'tests/tools/validator',
    'tests/play/BotPlanningTest': 'tests/tools/bot',
    'tests/play/GadgetMovesTest': 'tests/tools/bot',
    'tests/play/AimGuideTest': 'tests/play/launcher',
    'tests/play/HoleApproachTest': 'tests/play/level',
    'tests/play/ScoreAndPraiseTest': 'tests/play/score',
    'tests/play/UIEventTest': 'tests/play/launcher',
    'tests/play/level/LevelRunnerTest': 'tests/tools/runners',
    'tests/shell/ui/DialogControllerTest': 'tests/shell/dialogs',
    'tests/shell/ui/GuideTest': 'tests/shell/guides',
    'tests/shell/ui/MapTest': 'tests/shell/navigation',
    'tests/shell/ui/NavigationTest': 'tests/shell/navigation',
    'tests/shell/ui/ScriptRunnerTest': 'tests/tools/script',
    'tests/services/CFirebaseTest': 'tests/services/analytics',
    'tests/services/AnalyticsUploaderTest': 'tests/services/analytics',
    'tests/services/PictureCacheTest': 'tests/services/promotion',
    'tests/services/PictureBytes': 'tests/services/promotion',
    'tests/services/PromotionDocumentTest': 'tests/services/promotion',
    'tests/content/scenes/AnalyticsScenarioTest': 'tests/scenes/services',
    'tests/content/scenes/PromotionScenarioTest': 'tests/scenes/services',
    'tests/platform/PictureDecoderTest': 'tests/platform/sdl',
    'tests/platform/SdlBackendTest': 'tests/platform/sdl',
    'tests/platform/AudioMixerTest': 'tests/platform/sdl',
}
# Flat folders: (folder, table, default sub-folder for a file the table does not name).
FLAT = [('src/shell', SHELL, 'core'), ('src/chain', CHAIN, ''), ('src/play', PLAY, 'level'),
        ('src/services', SERVICES, 'ads')]

CODE = ('.cpp', '.h')


def git(*args, check=True):
    return subprocess.run(['git', *args], check=check, text=True, stdout=subprocess.PIPE).stdout


def stem(path):
    return os.path.splitext(path)[0]


def destination(path, unnamed):
    """The new path of `path` (relative to the top), or `path` itself when it stays."""
    folder, name = os.path.split(path)
    if stem(path) in FILES:
        return os.path.join(FILES[stem(path)], name)
    for old, table, default in FLAT:
        if folder == old and name != 'CMakeLists.txt':
            for sub, names in table.items():
                if stem(name) in names.split():
                    return os.path.normpath(os.path.join(old, sub, name))
            unnamed.append(path)
            return os.path.normpath(os.path.join(old, default, name))
    for old in sorted(FOLDERS, key=len, reverse=True):
        if path.startswith(old + '/') and name != 'CMakeLists.txt':
            return FOLDERS[old] + path[len(old):]
    if path.startswith('src/content/') and name != 'CMakeLists.txt':
        unnamed.append(path)
        return 'src/scenes/' + path[len('src/content/'):]
    if path.startswith('tests/content/') and name != 'CMakeLists.txt':
        unnamed.append(path)
        return 'tests/scenes/' + path[len('tests/content/'):]
    return path


INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"', re.M)


def resolve(includer, name, files):
    """The file an include names, as the compiler finds it with src/ and tests/ on the path."""
    for base in (os.path.dirname(includer), 'src', 'tests'):
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate in files:
            return candidate
    return None


def rooted(path):
    for root in ('src/', 'tests/'):
        if path.startswith(root):
            return path[len(root):]
    return path


def rewrite_includes(files, moves):
    changed = {}
    for old in files:
        if not old.endswith(CODE) or not old.startswith(('src/', 'tests/', 'bench/', 'fuzz/')):
            continue
        with open(old, encoding='utf-8') as f:
            text = f.read()

        def fix(match):
            target = resolve(old, match.group(2), files)
            if target is None:
                return match.group(0)  # a system or generated header
            return '%s"%s"' % (match.group(1), rooted(moves[target]))

        new = INCLUDE.sub(fix, text)
        if new != text:
            changed[old] = new
    return changed


# The libraries whose folders moved: (folder, name, PUBLIC links, extra lines, group comments).
LIBRARIES = [
    ('src/shell', 'cs_shell', 'cs_platform', 'CONTENT_DEFINITIONS',
     {'core': 'Timer, toasts, fader, cameras, where the content is, and general helpers.',
      'prefs': 'Preferences, progression, economy and remote configuration.',
      'sound': 'Sound, music and their switches.',
      'ui': 'Widgets, buttons, layout and the pointer and back key they answer to.',
      'dialogs': 'Dialogs and the controller that shows them.',
      'navigation': 'Scene controllers, the map and the buttons that change scene.',
      'guides': 'Hint cards shown to new players.'}),
    ('src/chain', 'cs_chain', 'cs_shell', '',
     {'': 'The chain on one path: waves, colours, movement and the end-of-chain bonus.',
      'level': 'Level definition, loader, play states and the chain part of a level scene.',
      'path': 'Paths the chains roll along.',
      'balls': 'Balls, their kinds, looks and templates.',
      'match': 'Insertion, joining and matching.',
      'special': 'Special balls, ice and the chain effects.'}),
    ('src/play', 'cs_play', 'cs_chain', '',
     {'launcher': 'The launcher and the field around it.',
      'level': 'The level play controller, its warnings and hint cards.',
      'items': 'Items, boosters and shop.',
      'score': 'Score and praise.',
      'dialogs': 'Level dialogs.'}),
    ('src/services', 'cs_services', 'cs_play', '',
     {'analytics': 'Analytics.', 'ads': 'Advertising.'}),
    ('src/art', 'cs_art', 'cs_platform', '', {'': 'Procedural pictures.'}),
    ('src/sounds', 'cs_sounds', 'cs_shell', '', {'': 'Synthesised sounds and music.'}),
    ('src/scenes', 'cs_scenes', 'cs_boss cs_services', '',
     {'boss': 'Boss looks: the rig rows the pictures are drawn for.',
      'services': 'The services object that lives for the whole run.',
      'shell': "Home, map and the shell's templates and scene builders.",
      'level': 'Level scene.',
      'dialogs': 'Dialog templates.',
      'items': 'Items, boosters and shop.'}),
    ('src/tools', 'cs_tools', 'cs_scenes', '',
     {'bot': 'The built-in player.',
      'runners': 'Headless runs of a level, with or without the bot.',
      'validator': "The level files' checker.",
      'script': 'Scripted input for screenshots and scenario runs.'}),
]

# Test programs per folder: (name, sources, libraries, flags, comment). A source ending in
# "*" stands for every test file of that sub-folder.
TESTS = {
    'tests/platform': [
        ('platform_tests', '* sdl/AudioMixerTest', 'cs_platform', '', ''),
        ('platform_sdl_tests', 'sdl/* -sdl/AudioMixerTest', 'cs_platform', 'NO_LEAK_CHECK',
         'The SDL backends open a real (offscreen) window; video drivers loaded behind SDL keep\n'
         'allocations until exit that are not ours, so the leak check is off for this program only.'),
        ('store_tests', 'store/*', 'cs_platform SQLite::SQLite3', '', ''),
    ],
    'tests/shell': [
        ('shell_core_tests', 'core/*', 'cs_shell', '', ''),
        ('shell_prefs_tests', 'prefs/*', 'cs_shell SQLite::SQLite3', '', ''),
        ('shell_sound_tests', 'sound/*', 'cs_shell', '', ''),
        ('shell_ui_tests', 'ui/* dialogs/* navigation/* guides/*', 'cs_shell', '',
         'Widgets, dialogs, navigation and guides.'),
    ],
    'tests/chain': [
        ('chain_tests', '* level/* path/*', 'cs_chain', '', ''),
        ('chain_match_tests', 'match/*', 'cs_chain', '',
         'Insertion, joining and matching: rules and scenarios on hand-laid chains.'),
        ('chain_special_tests', 'special/*', 'cs_chain', '',
         'Special balls, ice and the chain effects, on hand-laid chains.'),
    ],
    'tests/play': [
        ('play_tests', 'launcher/* score/* level/HoleApproachTest', 'cs_play', '', ''),
        ('level_tests', 'level/* -level/HoleApproachTest', 'cs_scenes', '',
         'Scenario tests on the whole level scene, built headless from fixture levels.'),
        ('play_dialog_tests', 'dialogs/CompleteDialogTest dialogs/PausingDialogTest '
         'dialogs/VideoBackTest', 'cs_play', '', "The level's result, pause and continue dialogs."),
        ('level_dialog_tests', 'dialogs/LevelDialogsTest', 'cs_scenes', '',
         'The same dialogs in the whole level scene.'),
        ('play_match_tests', 'match/*', 'cs_scenes', '',
         'Insertion and matching seen in the whole level scene: a cleared path and its result.'),
        ('play_items_tests', 'items/*', 'cs_scenes', '',
         'Items, level-wide effects, boosters and the shop.'),
    ],
    'tests/services': [
        ('services_analytics_tests', 'analytics/*', 'cs_services', '', ''),
        ('services_ads_tests', 'ads/*', 'cs_services', '', ''),
        ('services_promotion_tests', 'promotion/*', 'cs_services', '', ''),
    ],
    'tests/art': [('art_tests', '*', 'cs_art', '', '')],
    'tests/sounds': [('sounds_tests', '*', 'cs_sounds', '', '')],
    'tests/scenes': [('scene_tests', 'boss/* shell/* dialogs/*', 'cs_scenes cs_art', '', ''),
                     ('scene_services_tests', 'services/*', 'cs_scenes', '', '')],
    'tests/tools': [('tools_tests', 'bot/* runners/* script/* validator/*', 'cs_tools', '', '')],
}
SUBDIRS = 'platform shell chain play boss services art sounds scenes tools app'


def sources_in(folder):
    """Every .cpp under `folder`, by sub-folder, as paths relative to it."""
    groups = {}
    for top, _, names in os.walk(folder):
        for name in names:
            if name.endswith('.cpp'):
                rel = os.path.relpath(os.path.join(top, name), folder)
                groups.setdefault(os.path.dirname(rel), []).append(rel)
    return {sub: sorted(paths) for sub, paths in groups.items()}


def write(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def edit(path, *pairs):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    for old, new in pairs:
        text = re.sub(old, new, text)
    write(path, text)


def content_definitions():
    """The definitions ContentDir.cpp was built with in its old library, now for cs_shell."""
    with open('src/content/CMakeLists.txt', encoding='utf-8') as f:
        found = re.search(r'target_compile_definitions\(cs_content PRIVATE .*?\)\n', f.read(), re.S)
    return found.group(0).replace('cs_content', 'cs_shell').replace('\n  ', '\n')


def tail_of(path):
    """What a test folder's CMakeLists holds after its last program: tests of other kinds."""
    if not os.path.isfile(path):
        return ''
    with open(path, encoding='utf-8') as f:
        text = f.read()
    last = text.rfind('chainshot_test(')
    end = text.index(')\n', text.index('LIBS', last)) + 2 if last >= 0 else 0
    return text[end:]


def write_cmake():
    definitions = content_definitions()
    tails = {folder: tail_of(os.path.join(folder, 'CMakeLists.txt')) for folder in TESTS}
    for folder, name, links, extra, comments in LIBRARIES:
        groups = sources_in(folder)
        text = 'chainshot_library(%s %s)\ntarget_link_libraries(%s PUBLIC %s)\n%s' % (
            name, folder[len('src/'):], name, links,
            definitions if extra == 'CONTENT_DEFINITIONS' else extra)
        for sub in list(comments) + sorted(set(groups) - set(comments)):
            if sub in groups:
                text += '\n# %s\ntarget_sources(%s PRIVATE\n' % (comments.get(sub, sub + '/'), name)
                text += ''.join('  %s\n' % p for p in groups[sub]) + ')\n'
        write(os.path.join(folder, 'CMakeLists.txt'), text)

    for folder, programs in TESTS.items():
        found = sources_in(folder)
        every = sorted(p for paths in found.values() for p in paths)
        listed = set()
        text = ''
        for name, sources, libs, flags, comment in programs:
            paths = []
            for source in sources.split():
                if source.startswith('-'):
                    paths.remove(source[1:] + '.cpp')
                elif source.endswith('*'):
                    paths += found.get(source[:-2] if source != '*' else '', [])
                else:
                    paths.append(source + '.cpp')
            missing = [p for p in paths if p not in every]
            if missing:
                sys.exit('move-tree: %s lists missing %s' % (name, missing))
            listed.update(paths)
            text += '\n' if text else ''
            text += ''.join('# %s\n' % line for line in comment.split('\n') if comment)
            text += 'chainshot_test(%s\n  SOURCES\n' % name
            text += ''.join('    %s\n' % p for p in paths)
            text += '  LIBS %s%s)\n' % (libs, '\n  ' + flags if flags else '')
        write(os.path.join(folder, 'CMakeLists.txt'), text + tails[folder])
        for p in every:
            if p not in listed:
                print('move-tree: %s/%s is in no test program' % (folder, p))

    for path in ('src/content/CMakeLists.txt', 'tests/content/CMakeLists.txt',
                 'tests/store/CMakeLists.txt'):
        if os.path.isfile(path):
            git('rm', '-q', path)
    edit('CMakeLists.txt', (r'(add_subdirectory\(src/\w+\)\n)+',
                            ''.join('add_subdirectory(src/%s)\n' % d for d in SUBDIRS.split())))
    edit('tests/CMakeLists.txt', (r'foreach\(dir [^)]*\)', 'foreach(dir %s golden)' % SUBDIRS))
    edit('src/app/CMakeLists.txt', ('cs_app cs_content', 'cs_app cs_tools cs_art cs_sounds'),
         ('boss_gallery PRIVATE cs_content', 'boss_gallery PRIVATE cs_scenes cs_art'),
         ('chainshot_icons PRIVATE cs_content', 'chainshot_icons PRIVATE cs_art'))
    edit('tests/scenes/shell/shell_screens.script',
         ('tests/content/scenes/', 'tests/scenes/shell/'))
    for path in ('tests/boss/CMakeLists.txt', 'fuzz/CMakeLists.txt'):
        edit(path, (r'\bcs_content\b', 'cs_scenes'))
    edit('bench/CMakeLists.txt', ('bench_audio.cpp LIBS cs_content', 'bench_audio.cpp LIBS cs_sounds'),
         ('bench_level.cpp LIBS cs_content', 'bench_level.cpp LIBS cs_tools'))


def main():
    if not os.path.isdir('src/content'):
        sys.exit('move-tree: src/content is gone; this tree has been moved already')
    if git('status', '--porcelain', '--untracked-files=no').strip():
        sys.exit('move-tree: commit or stash your changes first')
    files = set(git('ls-files').split('\n')) - {''}
    unnamed = []
    moves = {f: destination(f, unnamed) for f in sorted(files)}
    texts = rewrite_includes(files, moves)
    for old, new in sorted(moves.items()):
        if old != new:
            os.makedirs(os.path.dirname(new), exist_ok=True)
            git('mv', old, new)
    for old, text in texts.items():
        with open(moves[old], 'w', encoding='utf-8') as f:
            f.write(text)
    for path in unnamed:
        print('move-tree: %s is in no table; moved to %s' % (path, moves[path]))
    write_cmake()
    left = git('grep', '-l', r'\bcs_content\b', '--', '*CMakeLists.txt', check=False).split()
    for path in left:
        print('move-tree: %s still links cs_content' % path)
    changed = [moves[old] for old in texts]
    subprocess.run(['clang-format', '-i', *changed], check=True)
    git('add', '-A', 'src', 'tests', 'bench', 'fuzz', 'CMakeLists.txt')


if __name__ == '__main__':
    main()
