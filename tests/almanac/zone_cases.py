#!/usr/bin/python3
"""Local wall-clock times around the changes of a set of zones, each with the
Universal Time an independent reader of the system's time-zone database
(Python's zoneinfo) gives it: a time a change skips moves forward by the gap,
a time it repeats is its first instant (zoneinfo's fold=0 reading of both).

Prints one case a line: ZONE<TAB>YYYY-MM-DD HH:MM:SS<TAB>UNIX_SECONDS_UT.
  /usr/bin/python3 zone_cases.py [FIRST_YEAR LAST_YEAR]
"""
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

# Zones whose changes fall at midnight, on the half hour, by half an hour,
# skip a whole day, or come and go with the calendar of another faith.
ZONES = [
    "Europe/Berlin", "Europe/London", "America/New_York", "America/Havana",
    "America/Santiago", "America/Asuncion", "America/Sao_Paulo", "America/St_Johns",
    "America/Godthab", "America/Scoresbysund", "America/Mexico_City", "America/Caracas",
    "Asia/Beirut", "Asia/Damascus", "Asia/Amman", "Asia/Gaza", "Asia/Tehran",
    "Asia/Jerusalem", "Asia/Pyongyang", "Asia/Kathmandu", "Asia/Kolkata",
    "Africa/Cairo", "Africa/Casablanca", "Africa/Windhoek", "Atlantic/Azores",
    "Australia/Lord_Howe", "Australia/Adelaide", "Pacific/Chatham", "Pacific/Apia",
    "Pacific/Fakaofo", "Pacific/Kiritimati", "Pacific/Norfolk", "Antarctica/Troll",
    "Europe/Moscow", "Europe/Istanbul", "Asia/Dhaka", "America/Bahia_Banderas",
]

UTC = timezone.utc


def offset_at(zone, t):
    return t.astimezone(zone).utcoffset()


def changes(zone, first_year, last_year):
    """(instant UT, offset before, offset after) of each change, found by
    looking every 12 hours and halving the step down to the second."""
    t = datetime(first_year, 1, 1, tzinfo=UTC)
    end = datetime(last_year + 1, 1, 1, tzinfo=UTC)
    step = timedelta(hours=12)
    before = offset_at(zone, t)
    while t < end:
        u = t + step
        after = offset_at(zone, u)
        if after != before:
            lo, hi = t, u
            while hi - lo > timedelta(seconds=1):
                mid = lo + (hi - lo) / 2
                mid = mid.replace(microsecond=0)
                if offset_at(zone, mid) == before:
                    lo = mid
                else:
                    hi = mid
            yield hi, before, offset_at(zone, hi)
        t, before = u, after


def ut_of(zone, wall):
    return int(wall.replace(tzinfo=zone, fold=0).astimezone(UTC).timestamp())


def main():
    first_year, last_year = (int(a) for a in sys.argv[1:3]) if len(sys.argv) > 2 else (1970, 2030)
    for name in ZONES:
        zone = ZoneInfo(name)
        for instant, before, after in changes(zone, first_year, last_year):
            old_wall = (instant + before).replace(tzinfo=None)  # the clock as the change comes
            new_wall = (instant + after).replace(tzinfo=None)
            low, high = min(old_wall, new_wall), max(old_wall, new_wall)
            day = low.replace(hour=0, minute=0, second=0)
            walls = {
                low - timedelta(minutes=1), low, low + (high - low) / 2, high,
                high - timedelta(seconds=1), high + timedelta(minutes=1),
                day, day + timedelta(days=1), day - timedelta(days=1),
            }
            for wall in sorted(walls):
                wall = wall.replace(microsecond=0)
                print(f"{name}\t{wall:%Y-%m-%d %H:%M:%S}\t{ut_of(zone, wall)}")


if __name__ == "__main__":
    main()
