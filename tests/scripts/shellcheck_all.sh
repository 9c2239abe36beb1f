#!/usr/bin/env bash
# Every shell script of the project is shellcheck-clean: each file under the source tree (build
# folders, .cache and .git aside) whose name ends in .sh or whose first line starts bash or sh.
# Sourced files are followed from the folder of the script that sources them.
set -euo pipefail
top=${1:?usage: shellcheck_all.sh SOURCE_DIR}
cd "$top"

scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(find . \( -path ./.git -o -path ./.cache -o -path './build*' \) -prune -o -type f -print0 | sort -z)

((${#scripts[@]} > 0)) || { echo "no shell scripts found under $top" >&2; exit 1; }
echo "shellcheck of ${#scripts[@]} scripts"
shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
