#!/usr/bin/env python3
"""The levels report's arithmetic on a small set of recorded runs (runs.jsonl beside this
file): four levels, casual and good, three seeds, level 2 a boss level. Every figure below
was worked out by hand from those lines."""
import os
import struct
import sys
import tempfile
import types
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', '..', 'scripts', 'levels-report')
# The script has no .py suffix, so it is loaded as source into a module of its own.
report = types.ModuleType('levels_report')
report.__file__ = SCRIPT
with open(SCRIPT, encoding='utf-8') as source:
    exec(compile(source.read(), SCRIPT, 'exec'), report.__dict__)

RUNS = os.path.join(HERE, 'runs.jsonl')


class Figures(unittest.TestCase):
    def setUp(self):
        self.table, self.bosses = report.summarise(report.read_runs(RUNS))

    def test_counts_medians_and_stars_per_level_and_skill(self):
        cases = [
            # level, skill, won, lost, other, median score, mean stars of wins, median s
            (1, 'casual', 3, 0, 0, 2000, 2.0, 45),
            (1, 'good', 3, 0, 0, 2500, 3.0, 35),
            (2, 'casual', 1, 2, 0, 900, 2.0, 80),
            (2, 'good', 2, 1, 0, 6000, 2.5, 90),
            # The run at the time limit counts as neither a win nor a loss, nor in the medians.
            (3, 'casual', 2, 0, 1, 7050, 1.5, 275),
            (3, 'good', 1, 2, 0, 1300, 3.0, 130),
        ]
        for level, skill, won, lost, other, score, stars, seconds in cases:
            with self.subTest(level=level, skill=skill):
                f = self.table[(level, skill)]
                self.assertEqual((f['won'], f['lost'], f['other']), (won, lost, other))
                self.assertAlmostEqual(f['win_rate'], 100 * won / 3)
                self.assertEqual(f['median_score'], score)
                self.assertAlmostEqual(f['mean_stars'], stars)
                self.assertEqual(f['median_seconds'], seconds)
        self.assertEqual(self.table[(1, 'good')]['three_stars'], 3)
        self.assertEqual(self.table[(1, 'casual')]['median_shots'], 12)

    def test_end_wait_is_from_the_last_scoring_shot_to_the_result_of_won_runs(self):
        self.assertEqual(self.table[(1, 'casual')]['median_end_wait'], 2)
        self.assertEqual(self.table[(2, 'casual')]['median_end_wait'], 20)  # lost runs left out
        self.assertEqual(self.table[(2, 'good')]['median_end_wait'], 13)  # 5 and 21
        # A win that scored nothing has no end wait to speak of.
        self.assertIsNone(self.table[(4, 'casual')]['median_end_wait'])

    def test_boss_levels_are_the_ones_whose_runs_name_bosses(self):
        self.assertEqual(self.bosses, {2})


class Checks(unittest.TestCase):
    def setUp(self):
        table, bosses = report.summarise(report.read_runs(RUNS))
        self.lines = report.checks(table, bosses, [1, 2, 3, 4], ['casual', 'good'])

    def line(self, start):
        found = [line.strip() for line in self.lines if line.strip().startswith(start)]
        self.assertEqual(len(found), 1, f'{start!r} in {self.lines}')
        return found[0]

    def test_the_largest_jump_and_every_jump_over_twenty_points(self):
        self.assertEqual(self.line('largest casual'),
                         'largest casual win-rate jump: 67 points, level 1 -> 2 (100 % -> 33 %)')
        jumps = [line.strip() for line in self.lines if 'jump over 20' in line]
        self.assertEqual(jumps, [
            'jump over 20: level 1 -> 2, 100 % -> 33 % (boss step, allowed)',
            'jump over 20: level 2 -> 3, 33 % -> 67 % (boss step, allowed)',
            'jump over 20: level 3 -> 4, 67 % -> 33 %',
        ])

    def test_levels_left_out_of_a_narrowed_report_leave_no_neighbours(self):
        table, bosses = report.summarise(report.read_runs(RUNS))
        lines = report.checks(table, bosses, [1, 3, 4], ['casual', 'good'])
        self.assertEqual([line.strip() for line in lines if 'jump' in line], [
            'largest casual win-rate jump: 33 points, level 3 -> 4 (67 % -> 33 %)',
            'jump over 20: level 3 -> 4, 67 % -> 33 %',
        ])

    def test_good_bot_times_and_end_waits(self):
        self.assertEqual(self.line('good bot wins fewer'),
                         'good bot wins fewer than half the seeds: 3')
        self.assertEqual(self.line('casual median game time over'),
                         'casual median game time over 4 min: 3')
        self.assertEqual(self.line('casual median game time under'),
                         'casual median game time under 1 min: 1')
        self.assertEqual(self.line('casual median end wait'),
                         'casual median end wait over 10 s: 2 (20.0 s)')
        self.assertEqual(self.line('good median end wait'),
                         'good median end wait over 10 s: 2 (13.0 s)')
        self.assertEqual(self.line('runs that'),
                         'runs that timed out, got stuck or failed to load: 3 (casual)')


class Outputs(unittest.TestCase):
    def test_writes_the_table_the_csv_and_a_png_plot(self):
        with tempfile.TemporaryDirectory() as out:
            report.report(report.read_runs(RUNS), out)
            with open(os.path.join(out, 'levels-report.csv')) as f:
                rows = f.read().splitlines()
            self.assertEqual(len(rows), 1 + 4 * 2)
            self.assertTrue(rows[0].startswith('level,skill,boss,won,lost,other,win_rate'))
            self.assertIn('2,casual,boss,1,2,0,33.333,900,2,0,25,80,20', rows)
            self.assertIn('3,casual,,2,0,1,66.667,7050,1.5,0,92.5,275,1.5', rows)
            with open(os.path.join(out, 'levels-report.md')) as f:
                text = f.read()
            self.assertIn('| 2 | casual | boss | 1 | 2 | 0 | 33 | 900 | 2.0 | 0 | 25 | 80.0 | 20.0 |',
                          text)
            self.assertIn('- good bot wins fewer than half the seeds: 3', text)
            self.assertIn('| 2 | boss | 33 | 80.0 | 20.0 | 67 | 90.0 | 13.0 |', text)
            with open(os.path.join(out, 'levels-report.png'), 'rb') as f:
                png = f.read()
            self.assertEqual(png[:8], b'\x89PNG\r\n\x1a\n')
            width, height = struct.unpack('>II', png[16:24])
            length = struct.unpack('>I', png[33:37])[0]
            self.assertEqual(png[37:41], b'IDAT')
            pixels = zlib.decompress(png[41:41 + length])
            self.assertEqual(len(pixels), height * (1 + 3 * width))

    def test_a_recorded_line_that_is_not_a_run_names_the_file_and_line(self):
        with tempfile.NamedTemporaryFile('w', suffix='.jsonl', delete=False) as f:
            f.write('{"level":1,"seed":1,"skill":"good","result":"won"}\n{"level":2\n')
        try:
            with self.assertRaises(SystemExit) as e:
                report.read_runs(f.name)
            self.assertIn(f'{f.name}:2: not a JSON line', str(e.exception))
        finally:
            os.unlink(f.name)

    def test_level_and_seed_lists(self):
        self.assertEqual(report.parse_numbers('1-3,7,2'), [1, 2, 3, 7])
        self.assertEqual(report.describe([1, 2, 3, 7, 9, 10]), '1-3, 7, 9-10')
        for bad in ('3-1', 'x', ',', '1--2'):
            with self.subTest(bad=bad), self.assertRaises(Exception):
                report.parse_numbers(bad)


if __name__ == '__main__':
    sys.dont_write_bytecode = True
    unittest.main()
