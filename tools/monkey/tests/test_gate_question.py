"""The monkey's copy of the grown-ups' question against the table the desktop
and the Android side also check: the same seed, the same factors, the same
digits to enter."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from monkeylib import gate_question  # noqa: E402

TABLE = os.path.join(HERE, "..", "..", "..", "tests", "hosts", "gate_questions.tsv")


class GateQuestionTest(unittest.TestCase):
    def test_the_seeds_of_the_shared_table_ask_its_questions(self):
        with open(TABLE, encoding="utf-8") as f:
            rows = [line.split("\t") for line in f.read().splitlines() if line and not line.startswith("#")]
        self.assertTrue(rows)
        for seed, first, second, answer, *_ in rows:
            with self.subTest(seed=seed):
                self.assertEqual(gate_question.factors_for(int(seed)), (int(first), int(second)))
                self.assertEqual(gate_question.digits_for(int(seed)), answer)

    def test_every_pair_of_factors_from_six_to_nine_comes_up(self):
        pairs = {gate_question.factors_for(seed) for seed in range(300)}
        self.assertEqual(pairs, {(a, b) for a in range(6, 10) for b in range(6, 10)})
        self.assertTrue(all(len(gate_question.digits_for(seed)) == 2 for seed in range(300)))


if __name__ == "__main__":
    unittest.main()
