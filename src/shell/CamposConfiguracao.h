#pragma once
// What the configuration window shows of the company settings: its tabs, and for every
// setting the tab, box, column, caption and kind of control; the code lookups with their
// describe and list SELECTs. The window is built from these lists.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class TipoCampoConf {
    Marcacao,   // check box, 'S'/'N'
    Texto,
    Numero,     // digits only
    Valor,      // decimal value
    Data,
    Hora,
    Opcoes,     // one of the options (the value stored before each option text)
    Lista,      // one of the texts of a list, stored as shown
    Codigo,     // code with its list button and description (a lookup)
    Senha,      // a peer's password, always masked
    Pasta,      // folder with a "..." button
    Arquivo,    // file with a "..." button
    Memo,
};

// The dataset a setting belongs to.
enum class FonteCampoConf { Conf, CliPadrao, CliPadraoLP, PDV };

struct TOpcaoConf {
    QVariant valor;
    QString texto;
};

struct TCampoConf {
    QString aba;
    QString grupo;   // "" when the control stands on the tab itself
    QString coluna;
    QString rotulo;
    TipoCampoConf tipo = TipoCampoConf::Texto;
    QList<TOpcaoConf> opcoes = {};
    FonteCampoConf fonte = FonteCampoConf::Conf;
};

struct TLookupConf {
    QString coluna;
    QString sqlDescricao;   // ":0" the code
    QString sqlLista;       // "like :0"
};

// The twenty tabs, in order.
const QStringList &AbasConfiguracao();
// Every setting bound to a control, tab by tab in the order shown.
const QList<TCampoConf> &CamposConfiguracao();
// The lookup of a column (of any of the settings datasets); nullptr when it has none.
const TLookupConf *LookupConfiguracao(const QString &coluna);
// The lookup of the charge type of the new-customer list.
const TLookupConf &LookupTipoCobranca();
