"""The monkey: random headless scripts against tiny-clinic, their runner and reducer."""
