/*
 * Sets up one dataset for a single loading and fills its calculated fields with a second SELECT
 * keyed by the current record. Abrir and Fechar change what is shown, and the dataset's callbacks
 * are passed on as the signals rolou and estadoMudou. Codigo, Empresa and Status read the current
 * record and fall back to zero or an empty text when there is none.
 */
#include "logistics/loadings/CarregamentoCompartilhado.h"

#include "framework/db/ConsultasSQL.h"
#include "logistics/loadings/DataCarregamento.h"

QString SQLTotaisCarregamentoCompartilhado()
{
    // The left join keeps a loading that has no invoices: count(n.nfnum) skips the null row and
    // gives 0, and coalesce turns the empty sums into 0. The company is part of the join, as it is
    // part of the loading's key.
    return QStringLiteral("select ") + ExpressaoDataCarregamento(QStringLiteral("c.carcod"), QStringLiteral("c.carempparcod"))
    + QStringLiteral(" as carsdhi, count(n.nfnum) as qtde, coalesce(sum(n.nfvc), 0) as valorate, coalesce(sum(n.nfpesob), 0) as peso,"
                     " coalesce(sum(n.nfvol), 0) as volume from car c left join nf n on n.nfpvcarcod = c.carcod"
                     " and n.nfempparcod = c.carempparcod where c.carcod = :0 and c.carempparcod = :1 group by c.carcod, c.carempparcod");
}

TDMVenCarregamento::TDMVenCarregamento()
{
    QueryCar.nome = QStringLiteral("QueryCar");
    QueryCar.definirSQL(QStringLiteral("select carcod, carempparcod, carsta, carveicod, carparcod, carmotparcod from car"
                                       " where carcod = :0 and carempparcod = :1"));
    QueryCar.definirCampo(QStringLiteral("carcod")).definirRotulo(QStringLiteral("Código")).definirFormatoExibicao(QStringLiteral("0000000000"));
    QueryCar.definirCampo(QStringLiteral("carsta")).definirRotulo(QStringLiteral("Status")).definirTamanho(2);
    QueryCar.definirCampo(QStringLiteral("carempparcod")).definirRotulo(QStringLiteral("Empresa"));
    QueryCar.definirCampo(QStringLiteral("carveicod")).definirRotulo(QStringLiteral("Veículo"));
    QueryCar.adicionarCampoCalculado(QStringLiteral("CarsDataHora"), TipoCampo::DataHora).definirRotulo(QStringLiteral("Data"));
    QueryCar.adicionarCampoCalculado(QStringLiteral("Qtde"), TipoCampo::Inteiro).definirFormatoExibicao(QStringLiteral("00000"));
    for (const char *nome : {"Valor", "Peso", "Volume"})
        QueryCar.adicionarCampoCalculado(QString::fromLatin1(nome), TipoCampo::Decimal).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // Depends on carcod and carempparcod being in the main SELECT, since the parameters are read
    // from the record itself. The field names set here must match those added above.
    QueryCar.aoCalcularCampos = [](TDataSet &ds) {
        const auto q = AbrirConsulta(SQLTotaisCarregamentoCompartilhado(),
                                     {ds.campo(QStringLiteral("carcod")).valor(), ds.campo(QStringLiteral("carempparcod")).valor()});
        // With the group by, a loading that is not found gives no row at all, not a row of zeros.
        // The date then stays null and the figures become 0.
        const bool linha = !q->vazia();
        ds.campo(QStringLiteral("CarsDataHora")).definirValor(linha ? q->valor(QStringLiteral("carsdhi")) : QVariant());
        ds.campo(QStringLiteral("Qtde")).definirValor(linha ? q->inteiro(QStringLiteral("qtde")) : 0);
        ds.campo(QStringLiteral("Valor")).definirValor(linha ? q->valor(QStringLiteral("valorate")) : QVariant(0));
        ds.campo(QStringLiteral("Peso")).definirValor(linha ? q->valor(QStringLiteral("peso")) : QVariant(0));
        ds.campo(QStringLiteral("Volume")).definirValor(linha ? q->valor(QStringLiteral("volume")) : QVariant(0));
    };
    QueryCar.aposRolar = [this](TDataSet &) { emit rolou(); };
    DsCar.definirAutoEdicao(false);
    DsCar.aoMudarEstado = [this](TFonteDados &) { emit estadoMudou(); };
}

void TDMVenCarregamento::Abrir(int carcod, int empresa)
{
    // Closed first, so that abrir runs the SELECT again with the new code and company instead of
    // staying on the previous loading.
    QueryCar.fechar();
    QueryCar.definirParametros(QVariantList{carcod, empresa});
    QueryCar.abrir();
}

void TDMVenCarregamento::Fechar()
{
    QueryCar.fechar();
    // the panels empty as after a move
    emit rolou();
}

// The check comes before the field is read, so callers get 0 when the dataset is closed or empty.
int TDMVenCarregamento::Codigo() const { return MostraCarregamento() ? QueryCar.campo(QStringLiteral("carcod")).inteiro() : 0; }
int TDMVenCarregamento::Empresa() const { return MostraCarregamento() ? QueryCar.campo(QStringLiteral("carempparcod")).inteiro() : 0; }
QString TDMVenCarregamento::Status() const
{
    return MostraCarregamento() ? QueryCar.campo(QStringLiteral("carsta")).texto().trimmed() : QString();
}

// Built on the first call and never deleted, so references to it and connections to its signals
// stay valid however often windows are closed.
TDMVenCarregamento &DMVenCarregamento()
{
    // alive to the end of the program: the windows come and go, the dataset stays
    static auto *dm = new TDMVenCarregamento;
    return *dm;
}
