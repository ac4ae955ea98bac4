/*
 * Keeps a receiving header and its items in two cached datasets and, for a new receiving, fills
 * them from the invoice's lines. Moving to a header reopens the items by its code; posting a
 * header checks it, stamps it and, when new, draws its code. Posted rows wait in the caches until
 * Gravar or Lancar applies both, header first, inside one transaction. Lancar has to post the
 * header before adding items, because they carry the code drawn by that post.
 */
#include "purchasing/entry/EntradaCega.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

// Sets the queries, the columns written back and the handlers. Some handlers capture this, so the
// module must stay at the address where it was built.
TDMEntrCega::TDMEntrCega()
{
    QEntrCega.nome = QStringLiteral("QEntrCega");
    QEntrCega.definirSQL(QStringLiteral("select entrcega.* from entrcega where entrcegacodigo = :0"));
    QEntrCega.atualizacao() = AtualizacaoTabela(
        QStringLiteral("entrcega"), {QStringLiteral("entrcegacodigo")},
        {QStringLiteral("entrcegacodigo"), QStringLiteral("entrceganfcod"), QStringLiteral("entrcegasta"), QStringLiteral("entrcegacadusuparcod"),
         QStringLiteral("entrcegacadhorario"), QStringLiteral("entrcegaaltusuparcod"), QStringLiteral("entrcegaalthorario")});
    // prodes, uvedes and uvecodbar come from the joins for display and order; they are left out of
    // the written columns below. The key is receiving, product and packaging together.
    QEntrCegaI.nome = QStringLiteral("QEntrCegaI");
    QEntrCegaI.definirSQL(QStringLiteral("select entrcegai.*, prodes, uvedes, uvecodbar from entrcegai "
                                         "join pro on procod = entrcegaiprocod "
                                         "join uve on uvecod = entrcegaiuvecod "
                                         "where entrcegaientrcegacodigo = :0 order by prodes, uvedes"));
    QEntrCegaI.atualizacao() = AtualizacaoTabela(
        QStringLiteral("entrcegai"), {QStringLiteral("entrcegaientrcegacodigo"), QStringLiteral("entrcegaiprocod"), QStringLiteral("entrcegaiuvecod")},
        {QStringLiteral("entrcegaientrcegacodigo"), QStringLiteral("entrcegaiprocod"), QStringLiteral("entrcegaiuvecod"),
         QStringLiteral("entrcegaiqtdenf"), QStringLiteral("entrcegaiqtdeconfer"), QStringLiteral("entrcegaiqtdedevol"), QStringLiteral("entrcegaiobs"),
         QStringLiteral("entrcegaicadusuparcod"), QStringLiteral("entrcegaicadhorario"), QStringLiteral("entrcegaialtusuparcod"),
         QStringLiteral("entrcegaialthorario")});
    // Code 0 is a placeholder until antesGravarCabecalho replaces it with the sequence value.
    QEntrCega.aoNovoRegistro = [](TDataSet &ds) {
        ds.campo(QStringLiteral("entrcegacodigo")).definirValor(0);
        ds.campo(QStringLiteral("entrcegasta")).definirValor(QStringLiteral("P"));
    };
    QEntrCega.antesGravar = [this](TDataSet &ds) { antesGravarCabecalho(ds); };
    // Items follow the header: an empty header asks for receiving 0, so the rows of the previous
    // one do not stay on view.
    QEntrCega.aposRolar = [this](TDataSet &ds) {
        QEntrCegaI.fechar();
        QEntrCegaI.definirParametro(0, ds.vazio() ? 0 : ds.campo(QStringLiteral("entrcegacodigo")).inteiro());
        QEntrCegaI.abrir();
    };
    // A header deletion is applied at once, while inserts and changes wait for Gravar.
    QEntrCega.aposExcluir = [](TDataSet &ds) { ds.aplicarAtualizacoes(); };
    QEntrCegaI.aoNovoRegistro = [](TDataSet &ds) {
        for (const char *c : {"entrcegaiqtdenf", "entrcegaiqtdeconfer", "entrcegaiqtdedevol"}) ds.campo(QLatin1String(c)).definirValor(0);
    };
}

// Runs before the header is posted to its cache. Raising here stops the post, so a header without
// an invoice never gets a code. A new row receives the creation stamp, an existing one only the
// change stamp, which leaves its creator intact.
void TDMEntrCega::antesGravarCabecalho(TDataSet &ds)
{
    if (ds.campo(QStringLiteral("entrceganfcod")).inteiro() <= 0) throw Excecao(QStringLiteral("Informe a Nota de Entrada"));
    if (ds.situacaoRegistro() == SituacaoRegistro::Inserido) {
        ds.campo(QStringLiteral("entrcegacadusuparcod")).definirValor(ParceiroUsuarioLogado);
        ds.campo(QStringLiteral("entrcegacadhorario")).definirValor(DataHoraServidor());
        // Drawn at the post and not at the database insert, so items can use the code before the
        // header row exists. A sequence value is not given back, so an abandoned receiving leaves
        // a gap in the numbering.
        ds.campo(QStringLiteral("entrcegacodigo")).definirValor(SelecionarValor(QStringLiteral("select nextval('entrcega_entrcegacodigo_seq')")));
    } else {
        ds.campo(QStringLiteral("entrcegaaltusuparcod")).definirValor(ParceiroUsuarioLogado);
        ds.campo(QStringLiteral("entrcegaalthorario")).definirValor(DataHoraServidor());
    }
}

void TDMEntrCega::AbrirEntrada(int codigo)
{
    QEntrCega.fechar();
    QEntrCega.definirParametro(0, codigo);
    QEntrCega.abrir();
    // The scroll handler is called directly so that the items are opened for the header just read,
    // even when it came back empty.
    if (!QEntrCega.aposRolar) return;
    QEntrCega.aposRolar(QEntrCega);
}

void TDMEntrCega::Gravar()
{
    // Rows still being edited are posted first; otherwise their last changes would not be in the
    // caches applied below. A header refused by its check raises here, before the transaction
    // begins.
    if (QEntrCega.editando()) QEntrCega.gravar();
    if (QEntrCegaI.editando()) QEntrCegaI.gravar();
    TControleTransacao::Executar(this, [this] {
        QEntrCega.aplicarAtualizacoes();
        QEntrCegaI.aplicarAtualizacoes();
    });
}

int TServicoLancarEntradaCega::Lancar()
{
    TDMEntrCega dm;
    // Opening with code 0 gives both datasets their structure, ready for inserting.
    dm.AbrirEntrada(0);
    dm.QEntrCega.inserir();
    // Needed before the post: antesGravarCabecalho refuses a header whose invoice is zero or less.
    dm.QEntrCega.campo(QStringLiteral("entrceganfcod")).definirValor(m_nfcod);
    dm.QEntrCega.gravar();
    const int codigo = dm.QEntrCega.campo(QStringLiteral("entrcegacodigo")).inteiro();
    auto linhas = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiqtde from nfi where nfinfcod = :0 order by nfiseq"), m_nfcod);
    const QDateTime agora = DataHoraServidor();
    for (linhas->primeiro(); !linhas->eof(); linhas->proximo()) {
        dm.QEntrCegaI.inserir();
        const auto c = [&dm](const char *n) -> TCampo & { return dm.QEntrCegaI.campo(QLatin1String(n)); };
        // The new-record handler of the items sets just the three quantities, so the link to the
        // header and the stamps are filled here.
        c("entrcegaientrcegacodigo").definirValor(codigo);
        c("entrcegaicadusuparcod").definirValor(ParceiroUsuarioLogado);
        c("entrcegaicadhorario").definirValor(agora);
        c("entrcegaiprocod").definirValor(linhas->inteiro(QStringLiteral("nfiprocod")));
        c("entrcegaiuvecod").definirValor(linhas->inteiro(QStringLiteral("nfiuvecod")));
        c("entrcegaiqtdenf").definirValor(linhas->valor(QStringLiteral("nfiqtde")));
        // The counted quantity starts at zero beside the invoiced one: a line of 24 is stored as
        // 24 invoiced and 0 counted.
        c("entrcegaiqtdeconfer").definirValor(0);
        dm.QEntrCegaI.gravar();
    }
    TControleTransacao::Executar(&dm, [&] {
        dm.QEntrCega.aplicarAtualizacoes();
        dm.QEntrCegaI.aplicarAtualizacoes();
        // entrcegaacao is not among the dataset's written columns, hence a direct update. It runs
        // after the header is applied, as it needs the row to exist, and in the same transaction,
        // so neither stays without the other.
        ExecutarComando(QStringLiteral("update entrcega set entrcegaacao = :0 where entrcegacodigo = :1"),
                        {QStringLiteral("INSERÇÃO - CRIAÇÃO DE ENTRADA CEGA"), codigo});
    });
    return codigo;
}
