#pragma once
// The columns that hold secrets: the users' password hashes, the passwords of the mail
// accounts and of the point of sale's database, the bank's web-service client secret. The
// program reads each only where it uses it and never shows it unmasked; the SQL console's
// login never reads any (the migrator grants their tables to it column by column, every
// column but these). A new column holding a secret goes here, in the same change as its
// migration; the console's tests fail when a column named like a secret is readable by the
// console's login and is not one of the look-alikes below.
#include <QStringList>

// "table.column", or "schema.table.column" outside public.
inline const QStringList ColunasSecretas = {
    QStringLiteral("usu.ususenha"),
    QStringLiteral("conf.conf_email_senha"),
    QStringLiteral("conf.conf_regua_email_senha"),
    QStringLiteral("boleto.bolclientsecret"),
    QStringLiteral("boleto.bol_email_senha"),
    QStringLiteral("pdv.pdv.pdvpass"),
};

// What a column holding a secret is named like (SQL "ilike" patterns).
inline const QStringList PadroesNomeSecreto = {QStringLiteral("%senha%"), QStringLiteral("%secret%")};

// Columns named like a secret that hold none: the flag of the menu entries kept out of sight.
inline const QStringList ColunasNomeSecretoSemSegredo = {QStringLiteral("menu.menu_secreto"), QStringLiteral("menurel.menu_secreto")};
