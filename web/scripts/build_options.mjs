// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the page's build scripts, "--name value" pairs, each of
// the required ones present.
export function parseOptions(argv, required) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || i + 1 >= argv.length)
            throw new Error(`unexpected argument ${argv[i]}`);
        options[argv[i].slice(2)] = argv[i + 1];
    }
    for (const name of required)
        if (!options[name])
            throw new Error(`missing --${name}`);
    return options;
}
