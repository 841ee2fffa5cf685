#!/usr/bin/env python3
"""ringeye-events' mutual events as a script reads them: --kind mutual for
July 2009 parses as strict JSON and names each event's moons, kind, middle,
contacts, impact and light lost; the other kinds' list is the same with and
without them asked for; the classic model refuses them.

  events_mutual_test.py RINGEYE_EVENTS
"""
import json
import subprocess
import sys

EVENTS = sys.argv[1]
SPAN = ["--from", "2009-07-01", "--to", "2009-07-31"]


def run(*args, check=True):
    return subprocess.run([EVENTS, *args], capture_output=True, text=True, check=check)


def strict(text):
    def no_constant(name):
        raise ValueError(f"not JSON: {name}")
    return json.loads(text, parse_constant=no_constant)


def main():
    mutual = strict(run("--kind", "mutual", *SPAN, "--json").stdout)["events"]
    assert len(mutual) >= 5, len(mutual)
    moons = {"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"}
    for e in mutual:
        assert e["kind"] in ("mutual-occultation", "mutual-eclipse"), e
        assert e["active"] in moons and e["passive"] in moons and e["active"] != e["passive"], e
        assert e["moon"] == e["active"], e
        assert e["shape"] in ("partial", "total", "annular"), e
        assert e["start"] < e["time"] < e["end"], e
        assert len(e["contacts"]) == 4 and e["contacts"][0] == e["start"], e
        assert (e["contacts"][1] is None) == (e["shape"] == "partial"), e
        assert e["impactKm"] >= 0 and 0 < e["lightLoss"] <= 1 and e["pairLightLoss"] <= e["lightLoss"], e
    eclipse = [e for e in mutual if e["kind"] == "mutual-eclipse"]
    only_eclipses = strict(run("--kind", "mutual-eclipse", *SPAN, "--json").stdout)["events"]
    assert only_eclipses == eclipse, "mutual-eclipse alone differs"

    # The other kinds: unchanged by the mutual ones, which never come unasked.
    plain = run(*SPAN).stdout
    assert "occults" not in plain and "eclipses" not in plain
    both = run("--kind", "transit", "--kind", "mutual", *SPAN).stdout.splitlines()
    transits = run("--kind", "transit", *SPAN).stdout.splitlines()
    assert [l for l in both if " transit " in l] == [l for l in transits if " transit " in l]
    refused = run("--kind", "mutual", "--moons", "classic", *SPAN, check=False)
    assert refused.returncode == 2 and "needs the precise model" in refused.stderr, refused
    print(f"{len(mutual)} mutual events in July 2009, {len(eclipse)} of them eclipses")


if __name__ == "__main__":
    main()
