#pragma once
// A role a party takes: its table, keyed by the party code, and the rules of its register.
// Every role register (customers, suppliers, representatives, companies, employees, drivers,
// promoters, supervisors, suppliers' representatives) describes its role once with this.
#include <QString>

// Which documents a register accepts in parcnpjcpf.
enum class TRegraDocumento {
    CPFouCNPJ,     // up to 11 characters a CPF, longer a CNPJ (numeric or alphanumeric)
    Funcionario,   // an alphanumeric CNPJ with letters and more than 11 characters, else a CPF
    Empresa,       // always a CNPJ (numeric or alphanumeric)
};

struct TPapelParceiro {
    QString tabela;              // "cli"
    QString chave;               // the party-code column of the role table: "cliparcod"
    QString nome;                // the role in messages: "o Cliente"
    TRegraDocumento regra = TRegraDocumento::CPFouCNPJ;
    bool fantasiaDoNome = false; // the trade name follows the name (drivers, employees ...)
    // A second party with a document already registered in this role is allowed when the
    // company's conf_permite_cpf_repetido is "S" (customers only).
    bool documentoRepetidoPorConf = false;
};
