#pragma once
// The counter order search without its window: counter orders of the current company in a
// period, filtered by customer, loading, seller, invoice number, status, class of fiscal
// operation and authorisation block. The SQL is a fixed text; every filter, the status and
// operation boxes included, is a bound value, and a seller who may not see other sellers'
// sales is held to his own. Typing in a column narrows the list by that column
// (SQLOrdenadoPorCampo with a LIKE pattern), a title click sorts by it.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TConsulta;

struct TFiltroBuscaPV {
    int empresa = 0;
    int cliente = 0;
    int carregamento = 0;
    int rca = 0;
    int nota = 0;
    QStringList status{QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT")};     // checked boxes
    QStringList operacoes{QStringLiteral("G"), QStringLiteral("GC")};                          // checked boxes
    bool somenteBloqueados = false;
    QDate de = QDate::currentDate().addDays(-7);
    QDate ate = QDate::currentDate();
};

// The seller filter the logged user must keep: his own code when he may not see other
// sellers' sales (or the company's conf says so and he is a seller), else 0.
int RcaFixoBuscaPV(int empresa, int usuario, bool visualizaTerceiros);

struct TLinhaBuscaPV {
    int pvcod = 0;
    int pvempparcod = 0;
    QString cliente, fantasia, rca;
    Decimal pvvltotal, pvvltotalate;
    QDateTime pvcadhorario;
    QString pvsta;            // status name
    QString localidade, cidade, uf, cob, plpg, opnf;
};

// The row of a list of orders under the columns above (opnf optional).
TLinhaBuscaPV LerLinhaBuscaPV(const TConsulta &q);

// The describe and list SELECTs of a filter code: "cliente" and "rca" give name and trade
// name of the customer or seller; "carregamento" the driver's of the loading (empty names
// when it has none; loadings without a driver listed too).
struct TSQLFiltroBuscaPV {
    QString descricao, lista;
};
TSQLFiltroBuscaPV SQLFiltroBuscaPV(const QString &campo);
// The loading exists and has no driver (its names are then empty, and it is found).
bool CarregamentoSemMotoristaBuscaPV(const QString &codigo);

struct TColunaBuscaPV {
    const char *campo;
    const char *titulo;
    bool texto;
};
const std::vector<TColunaBuscaPV> &ColunasBuscaPV();

// Font colour (RGB) of a status name.
int CorStatusBuscaPV(const QString &status);

class TBuscaPVBalcao {
public:
    TBuscaPVBalcao();
    ~TBuscaPVBalcao();

    // "&Selecionar": the list for the filters (rcaFixo > 0 overrides the seller filter).
    void Selecionar(const TFiltroBuscaPV &filtro, int rcaFixo);
    // Typing in a column: the pattern of the typed text; the column's expression replaces
    // the one compared before, keeping the list's direction.
    void PesquisarColuna(int coluna, const QString &digitado);
    // Title click: sorted by the column (descending on a second click).
    void OrdenarColuna(int coluna);
    const std::vector<TLinhaBuscaPV> &linhas() const { return m_linhas; }
    QString sql() const;
    int UltimaColunaPesquisa = -1;

private:
    void Abrir(const QString &sql);
    void Ler();
    std::unique_ptr<TConsulta> m_q;
    QHash<QString, QVariant> m_valores;   // the filters, by parameter name
    std::vector<TLinhaBuscaPV> m_linhas;
};
