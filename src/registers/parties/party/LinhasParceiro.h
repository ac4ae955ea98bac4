#pragma once
// The rows every party register shows alike, bound to the party (par) on the register's panel:
// address with municipality, postal code and phones, e-mail and web address; the RG group.
// Names and capitals are typed without accents; codes, postal code and phones take digits.
class QDateEdit;
class QLineEdit;
class QToolButton;
class TPainelCadastro;

struct TLinhasEndereco {
    QLineEdit *Rua = nullptr, *Bairro = nullptr;
    QLineEdit *MunCod = nullptr, *Cidade = nullptr, *UF = nullptr;
    QToolButton *bbCidade = nullptr;   // the municipality list (the register binds its lookup)
    QLineEdit *CEP = nullptr, *DDDFone = nullptr, *Fone = nullptr, *DDDFax = nullptr, *Fax = nullptr;
    QLineEdit *DDDCel = nullptr, *Cel = nullptr;   // with celular
    QLineEdit *Email = nullptr, *WWW = nullptr;    // the web address with www
};
TLinhasEndereco AdicionarLinhasEndereco(TPainelCadastro *painel, bool celular, bool www);

struct TLinhasRG {
    QLineEdit *RG = nullptr, *Orgao = nullptr, *UF = nullptr;
    QDateEdit *Emissao = nullptr;
};
TLinhasRG AdicionarLinhasRG(TPainelCadastro *painel);
