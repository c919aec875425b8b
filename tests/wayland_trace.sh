#!/usr/bin/env bash
# What tests/wayland_app_id.sh reads from the program's WAYLAND_DEBUG trace:
# the app id and title its toplevel sent, in the trace formats of each
# supported release's libwayland.
set -euo pipefail
source "$(dirname "$0")/../scripts/wayland.sh"
status=0
# row | request | trace | what it must read
while IFS='|' read -r row request trace expected; do
    got=$(printf "%b\n" "$trace" | wayland_sent "$request")
    [ "$got" = "$expected" ] || { echo "FAIL: $row: read '$got', not '$expected'"; status=1; }
done <<'EOT'
libwayland 1.21 (Debian 12), app id|xdg_toplevel.set_app_id|[2386961.114]  -> xdg_toplevel@24.set_app_id("example.tolvenar.Tolvenar")|example.tolvenar.Tolvenar
libwayland 1.23 (Debian 13), app id, queue named|xdg_toplevel.set_app_id|[2386961.114] {Default Queue}  -> xdg_toplevel#24.set_app_id("example.tolvenar.Tolvenar")|example.tolvenar.Tolvenar
libwayland 1.23 (Debian 13), title|xdg_toplevel.set_title|[2386961.114]  -> xdg_toplevel#24.set_title("Tolvenar")|Tolvenar
the last title sent counts|xdg_toplevel.set_title|[1.0]  -> xdg_toplevel@24.set_title("tolvenar")\n[2.0]  -> xdg_toplevel@24.set_title("Tolvenar")|Tolvenar
another interface's request is not the toplevel's|xdg_toplevel.set_title|[1.0]  -> zxdg_toplevel_v6@9.set_title("Other")\n[1.0]  -> xdg_toplevel_icon_v1#9.set_title("Icon")|
a title with brackets and quotes, which libwayland prints as they are|xdg_toplevel.set_title|[1.0]  -> xdg_toplevel#3.set_title("a (b) "c"")|a (b) "c"
EOT
exit $status
