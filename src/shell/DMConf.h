#pragma once
// The configuration data module: the settings row of the logged company and the smaller
// settings tables that go with it, read once per login. Windows read `DMConf->QueryConf`
// (typed accessors); the configuration window edits the side tables.
#include "framework/db/Consulta.h"
#include "framework/data/DataSet.h"
#include "framework/core/Decimal.h"
#include "shell/QueryConf.h"

#include <QString>

class TBancoDados;

// The default price book given to new customers of a company: the lowest book and its state.
struct LivroClientePadrao {
    int lpcod = 0;
    QString lpuf;
};

class TDMConf {
public:
    explicit TDMConf(TBancoDados *banco = nullptr);

    // Reads the settings of the company: the conf row and every side table.
    void CarregarEmpresa(int empresa);
    // Reads the side tables again (after a move to the row or a cancel).
    void ReabrirTabelasAuxiliares();
    int empresa() const { return QueryConf.empresa(); }

    TQueryConf QueryConf;
    TConsulta QImpressora;        // printers of the installation
    TConsulta QEsi;               // printer of each company, service and layout
    TConsulta QConfCliPadrao;     // defaults of new customers
    TConsulta QConfCliPadraoLP;   // default price book of new customers, per company
    TConsulta QConfCliPadraoTC;   // charge types of new customers, in order
    TConsulta QueryConfReguaCob;  // steps of the collection rule
    TConsulta QueryPDV;           // counter point-of-sale settings
    TConsulta QueryPDVi;          // registered points of sale (their database password is pdvpass)
    // The menu entries of the logged user (groups, items, custom reports, with the user's
    // priv columns), filled by the menu tree and positioned on the chosen entry; the
    // register windows' rights routines read it (DefinirMenuPermissoes).
    TDataSet QMenu;

    // The value of a side-table column as a screen shows it (peer passwords masked).
    static QString TextoExibicao(const TConsulta &consulta, const QString &coluna);

    // Rules of the settings row and its side tables.
    // "percentual de limite de faturamento para CPF" must lie between 0 and 100.
    static void ValidarPercentualFaturamentoCPF(const Decimal &percentual);
    // The book a new company row of the customer defaults starts with.
    static LivroClientePadrao LivroPadraoNovoCliente();
    // The state of a price book, copied into the customer defaults when they are posted.
    static QString UfDoLivro(int lpcod);
    // The delete question of a printer row (printer list and printer per service).
    static QString PerguntaExclusaoImpressora(const QString &nome);

private:
    TBancoDados *m_banco;
};

// The module's one instance, made at the first login of the run.
inline TDMConf *DMConf = nullptr;
// Makes DMConf when missing and reads the settings of the company into it.
void CarregarConfiguracaoEmpresa(int empresa);
// DMConf, made when missing (without reading any company); its QMenu is the menu dataset
// of the rights routines from then on.
TDMConf *ObterDMConf();
void LiberarDMConf();
