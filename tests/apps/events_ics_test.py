#!/usr/bin/python3
"""ringeye-events --ics read by a strict iCalendar parser (python3-icalendar,
Debian's, hence /usr/bin/python3): a VEVENT for each event the list holds,
with the site, --visible, --aperture and mutual kinds as given; UIDs
unique and the same in a second run; times in UTC, each end after its start.

  events_ics_test.py RINGEYE_EVENTS
"""
import subprocess
import sys
from datetime import timezone

from icalendar import Calendar

EVENTS = sys.argv[1]


def run(*args):
    # Bytes decoded as they are: the CR LF line ends kept.
    return subprocess.run([EVENTS, *args], capture_output=True, check=True).stdout.decode("utf-8")


def main():
    for args in (["--from", "2026-12-13", "--days", "7", "--site", "52.5, 13.4", "--visible"],
                 ["--from", "2025-10-01", "--days", "31", "--site", "52.5,13.4", "--visible",
                  "--aperture", "80", "--tz", "Europe/Berlin"],
                 ["--from", "2009-07-01", "--days", "10", "--kind", "mutual"],
                 ["--from", "2025-03-01", "--to", "2025-06-01", "--kind", "ring-crossing"]):
        listed = [l for l in run(*args).split("\n") if l and not l.startswith("#")]
        text = run(*args, "--ics")
        assert text.endswith("END:VCALENDAR\r\n") and "\n" not in text.replace("\r\n", ""), args
        assert all(len(line.encode()) <= 75 for line in text.split("\r\n")), "a line longer than 75 octets"
        calendar = Calendar.from_ical(text)
        events = calendar.walk("VEVENT")
        assert len(events) == len(listed), (args, len(events), len(listed))
        uids = [str(e["UID"]) for e in events]
        assert len(set(uids)) == len(uids), "UIDs repeat"
        again = [str(e["UID"]) for e in Calendar.from_ical(run(*args, "--ics")).walk("VEVENT")]
        assert again == uids, "UIDs differ between runs"
        for e in events:
            start, end = e.decoded("DTSTART"), e.decoded("DTEND")
            assert start.tzinfo is not None and start.utcoffset().total_seconds() == 0, e
            assert end > start, e
            assert str(e["SUMMARY"]) and "Middle" in str(e["DESCRIPTION"]), e
        print(f"{' '.join(args)}: {len(events)} events")


if __name__ == "__main__":
    main()
