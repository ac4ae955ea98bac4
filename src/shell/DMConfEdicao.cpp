/*
 * Edits a company's settings as one page: the conf row leads and the side tables follow it through
 * dataset events. Abrir reads the row, whose scroll event reopens the side tables; editing the row
 * starts the one-row side tables, and posting it validates and posts whatever side rows are being
 * edited. Gravar then sends the pending updates to the database in one transaction and refreshes
 * DMConf. The handlers share m_empresa, which stamps new rows and filters the per-company queries,
 * so Abrir must come before any editing.
 */
#include "shell/DMConfEdicao.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/forms/Mensagem.h"
#include "framework/data/CamposObrigatorios.h"
#include "shell/CamposConfiguracao.h"
#include "shell/DMConf.h"

namespace {

// Parameters are set only when the SQL has some, so the same helper serves the tables of the whole
// installation and those of one company.
void reabrir(TDataSet &ds, const QVariant &argumentos = QVariant())
{
    ds.fechar();
    if (ds.quantidadeParametros() > 0) ds.definirParametros(argumentos);
    ds.abrir();
}

// Texts written as typed: passwords and message bodies keep their blanks.
void manterTexto(TDataSet &ds, const char *coluna) { ds.definirCampo(QString::fromLatin1(coluna)).definirTag(1); }

// An answer other than yes throws Abortar from the before-delete event, so the deletion does not
// go ahead and ExibirExcecaoDMComp shows nothing. The column is a parameter because the printer's
// name is impr_nome in one table and esiimp in the other.
void perguntarExclusaoImpressora(TDataSet &ds, const char *coluna)
{
    const QString nome = ds.campo(QString::fromLatin1(coluna)).texto();
    if (MostrarMensagem(TDMConf::PerguntaExclusaoImpressora(nome), tmConfirmacao) != mrYes) throw Abortar();
}

} // namespace

TDMConfEdicao::TDMConfEdicao(QObject *dono) : QObject(dono)
{
    QueryConf.nome = QStringLiteral("QueryConf");
    QueryConf.definirSQL(QStringLiteral("select * from conf where confempparcod = :0"));
    QImpressora.definirSQL(QStringLiteral("select * from impressora order by impr_nome"));
    QEsi.definirSQL(QStringLiteral("select * from esi order by esiempparcod,esiserv,esilay,esiimp"));
    QConfCliPadrao.definirSQL(QStringLiteral("select * from confclipadrao"));
    QConfCliPadraoLP.definirSQL(QStringLiteral("select * from confclipadraolp where ccplpempparcod = :0"));
    QConfCliPadraoTC.definirSQL(
        QStringLiteral("select confclipadraotc.*,tcdes from confclipadraotc join tc on tccod = ccptctccod order by ccptcseq"));
    QueryConfReguaCob.definirSQL(QStringLiteral("select * from confreguacob where confreguacob_empparcod=:0 order by confreguacob_dias"));
    QueryPDV.definirSQL(QStringLiteral("select * from pdv.conf where conf_pdvempparcod = :0"));
    // the number without the blanks of its fixed width, so a typed number finds its row
    QueryPDVi.definirSQL(QStringLiteral("select pdvcod, pdvdes, rtrim(pdvnum) as pdvnum, pdvcxcod, pdvclipadrao, pdvip, pdvdb, pdvporta,"
                                        " pdvlojacod, pdvusu, pdvpass from pdv.pdv where pdvlojacod = :0 order by pdvnum"));
    for (auto [ds, nome] : {std::pair{&QImpressora, "QImpressora"}, {&QEsi, "QEsi"}, {&QConfCliPadrao, "QConfCliPadrao"},
                            {&QConfCliPadraoLP, "QConfCliPadraoLP"}, {&QConfCliPadraoTC, "QConfCliPadraoTC"},
                            {&QueryConfReguaCob, "QueryConfReguaCob"}, {&QueryPDV, "QueryPDV"}, {&QueryPDVi, "QueryPDVi"}})
        ds->nome = QString::fromLatin1(nome);
    for (TFonteDados *f : FontesAuxiliares()) f->definirAutoEdicao(false);
    DsConf.definirAutoEdicao(false);

    // the captions of the window name the fields in messages
    for (const TCampoConf &c : CamposConfiguracao()) {
        // The last branch takes every source not named before it, so a new FonteCampoConf value
        // needs its own test here or its captions land on QueryPDV.
        TDataSet *ds = c.fonte == FonteCampoConf::Conf          ? &QueryConf
                       : c.fonte == FonteCampoConf::CliPadrao   ? &QConfCliPadrao
                       : c.fonte == FonteCampoConf::CliPadraoLP ? &QConfCliPadraoLP
                                                                : &QueryPDV;
        ds->definirCampo(c.coluna).definirRotulo(c.rotulo);
    }
    configurarConf();
    configurarAuxiliares();
}

// Gravar applies the updates in this order. DsConf is left out because it is applied on its own
// before these; a new side table must be added here to be saved.
std::vector<TFonteDados *> TDMConfEdicao::FontesAuxiliares()
{
    return {&DSImpressora,    &DSEsi,     &DsConfCliPadrao, &DsConfCliPadraoLP, &DsConfCliPadraoTC,
            &DsConfReguaCob, &DsPDV, &DsPDVi};
}

void TDMConfEdicao::configurarConf()
{
    manterTexto(QueryConf, "conf_regua_email_senha");
    manterTexto(QueryConf, "conf_email_senha");
    manterTexto(QueryConf, "conf_email_text");
    manterTexto(QueryConf, "confsif");
    QueryConf.aoNovoRegistro = [this](TDataSet &ds) { ds.campo(QStringLiteral("confempparcod")).definirValor(m_empresa); };
    // Runs inside QueryConf.gravar: first the percentage rule, then the preparation of the conf
    // row, last the posts of the side tables still being edited, each of which fires its own
    // before-post handler. An exception anywhere here leaves Gravar before its transaction starts.
    QueryConf.antesGravar = [this](TDataSet &ds) {
        TCampo &percentual = ds.campo(QStringLiteral("conf_perc_fat_cpf"));
        try {
            TDMConf::ValidarPercentualFaturamentoCPF(percentual.decimal());
        } catch (const ErroDataSet &) {
            // Passed on as it is, so an error that already belongs to the dataset is not wrapped a
            // second time below.
            throw;
        } catch (const Excecao &e) {
            // The rule knows nothing of datasets and raises a plain Excecao; wrapping it ties the
            // message to the percentage field.
            throw TExcecaoDataSet(e.mensagem(), &percentual, true);
        }
        PrepararGravacaoRegistro(&DsConf, QStringLiteral("conf"), QStringLiteral("confempparcod"));
        // the whole settings page is posted together
        for (TDataSet *d : {&QEsi, &QImpressora, &QConfCliPadrao, &QConfCliPadraoLP, &QConfCliPadraoTC, &QueryConfReguaCob, &QueryPDV, &QueryPDVi})
            if (d->editando()) d->gravar();
    };
    QueryConf.aposEditar = [this](TDataSet &) { editarAuxiliares(); };
    // grouping with distinct charge types needs grouping on settlement
    TCampo &agrupa = QueryConf.definirCampo(QStringLiteral("conf_agrup_doc_baixa"));
    // Both handlers below keep references to these two field objects, which must therefore stay in
    // place as long as the handlers are installed.
    TCampo &distintas = QueryConf.definirCampo(QStringLiteral("conf_permite_agrup_cob_dist"));
    // Turning grouping off also turns off the distinct types. With both at S, setting this one to
    // N sets the other to N; that one's handler acts only on S, so the chain ends there.
    agrupa.aoMudar = [&distintas](TCampo &c) {
        if (c.texto() != QLatin1String("S") && distintas.texto() == QLatin1String("S")) distintas.definirValor(QStringLiteral("N"));
    };
    // The opposite direction: with both at N, choosing S here sets grouping to S, whose handler
    // does nothing for S. The two handlers can therefore call each other without looping.
    distintas.aoMudar = [&agrupa](TCampo &c) {
        if (c.texto() == QLatin1String("S") && agrupa.texto() != QLatin1String("S")) agrupa.definirValor(QStringLiteral("S"));
    };
    QueryConf.aposRolar = [this](TDataSet &) { aposRolar(); };
}

void TDMConfEdicao::configurarAuxiliares()
{
    // rows of the lists are deleted by their keys; the other statements are made at each post
    QImpressora.atualizacao().sqlExcluir = QStringLiteral("delete from impressora where impr_id = :OLD_impr_id");
    // The key is company, service and layout, the same three columns given to
    // PrepararGravacaoRegistro below; the printer, esiimp, is not part of it.
    QEsi.atualizacao().sqlExcluir = QStringLiteral("delete from esi where esiempparcod = :OLD_esiempparcod and esiserv = :OLD_esiserv"
                                                   " and esilay = :OLD_esilay");
    QueryConfReguaCob.atualizacao().sqlExcluir = QStringLiteral("delete from confreguacob where confreguacob_cod = :OLD_confreguacob_cod");
    QueryPDVi.atualizacao().sqlExcluir = QStringLiteral("delete from pdv.pdv where pdvcod = :OLD_pdvcod");

    QImpressora.antesGravar = [this](TDataSet &ds) {
        // The key comes from the sequence before the statement is prepared, because impr_id is the
        // column that identifies the row there.
        GerarChaveSequencia(&ds.campo(QStringLiteral("impr_id")), QStringLiteral("impressora_impr_id_seq"));
        PrepararGravacaoRegistro(&DSImpressora, QStringLiteral("impressora"), QStringLiteral("impr_id"));
    };
    QImpressora.antesExcluir = [](TDataSet &ds) { perguntarExclusaoImpressora(ds, "impr_nome"); };

    QEsi.aoNovoRegistro = [this](TDataSet &ds) { ds.campo(QStringLiteral("esiempparcod")).definirValor(m_empresa); };
    QEsi.antesGravar = [this](TDataSet &) {
        PrepararGravacaoRegistro(&DSEsi, QStringLiteral("esi"),
                                 QStringList{QStringLiteral("esiempparcod"), QStringLiteral("esiserv"), QStringLiteral("esilay")});
    };
    QEsi.antesExcluir = [](TDataSet &ds) { perguntarExclusaoImpressora(ds, "esiimp"); };

    // The required fields are checked before the sequence is called, so the 0 gives the key a
    // value by then.
    QConfCliPadrao.aoNovoRegistro = [](TDataSet &ds) { ds.campo(QStringLiteral("ccpcod")).definirValor(0); };
    QConfCliPadrao.antesGravar = [this](TDataSet &ds) {
        ValidarCamposObrigatorios(&DsConfCliPadrao);
        GerarChaveSequencia(&ds.campo(QStringLiteral("ccpcod")), QStringLiteral("confclipadrao_ccpcod_seq"));
        PrepararGravacaoRegistro(&DsConfCliPadrao, QStringLiteral("confclipadrao"), QStringLiteral("ccpcod"));
    };

    // A new row starts with the lowest price book; its state is left for the before-post handler
    // to fill.
    QConfCliPadraoLP.aoNovoRegistro = [this](TDataSet &ds) {
        ds.campo(QStringLiteral("ccplpempparcod")).definirValor(m_empresa);
        ds.campo(QStringLiteral("ccplplpcod")).definirValor(TDMConf::LivroPadraoNovoCliente().lpcod);
    };
    QConfCliPadraoLP.antesGravar = [this](TDataSet &ds) {
        ValidarCamposObrigatorios(&DsConfCliPadraoLP);
        // The state is looked up from the book at each post, so changing the book also changes
        // ccplpuf and the two cannot drift apart.
        ds.campo(QStringLiteral("ccplpuf")).definirValor(TDMConf::UfDoLivro(ds.campo(QStringLiteral("ccplplpcod")).inteiro()));
        PrepararGravacaoRegistro(&DsConfCliPadraoLP, QStringLiteral("confclipadraolp"), QStringLiteral("ccplpempparcod"));
    };

    // tcdes comes from the join and is shown in the grid; only the two columns are written
    QConfCliPadraoTC.atualizacao() = AtualizacaoTabela(QStringLiteral("confclipadraotc"), {QStringLiteral("ccptctccod")},
                                                       {QStringLiteral("ccptctccod"), QStringLiteral("ccptcseq")});
    // The join fills tcdes only when the table is read. After a new or changed charge type the
    // description is fetched here, so the grid shows the right one without reopening. No statement
    // is prepared in this handler, as the table, key and columns were fixed just above.
    QConfCliPadraoTC.antesGravar = [](TDataSet &ds) {
        const QVariant tc = ds.campo(QStringLiteral("ccptctccod")).valor();
        ds.campo(QStringLiteral("tcdes")).definirValor(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), tc)));
    };

    manterTexto(QueryConfReguaCob, "confreguacob_mensagem");
    // grids show the first 50 characters of the e-mail text
    QueryConfReguaCob.adicionarCampoCalculado(QStringLiteral("confreguacob_resumo"), TipoCampo::Texto, 50);
    QueryConfReguaCob.aoCalcularCampos = [](TDataSet &ds) {
        ds.campo(QStringLiteral("confreguacob_resumo")).definirValor(ds.campo(QStringLiteral("confreguacob_mensagem")).texto().left(50));
    };
    QueryConfReguaCob.aoNovoRegistro = [this](TDataSet &ds) { ds.campo(QStringLiteral("confreguacob_empparcod")).definirValor(m_empresa); };
    QueryConfReguaCob.antesGravar = [this](TDataSet &ds) {
        GerarChaveSequencia(&ds.campo(QStringLiteral("confreguacob_cod")), QStringLiteral("confreguacob_confreguacob_cod_seq"));
        PrepararGravacaoRegistro(&DsConfReguaCob, QStringLiteral("confreguacob"), QStringLiteral("confreguacob_cod"));
    };

    QueryPDV.aoNovoRegistro = [this](TDataSet &ds) { ds.campo(QStringLiteral("conf_pdvempparcod")).definirValor(m_empresa); };
    QueryPDV.antesGravar = [this](TDataSet &ds) {
        // Set again at each post, not just on a new row, so the row is always written for the open
        // company. The key is conf_id, so the company column alone does not identify the row.
        ds.campo(QStringLiteral("conf_pdvempparcod")).definirValor(m_empresa);
        GerarChaveSequencia(&ds.campo(QStringLiteral("conf_id")), QStringLiteral("pdv.conf_conf_id_seq"));
        PrepararGravacaoRegistro(&DsPDV, QStringLiteral("pdv.conf"), QStringLiteral("conf_id"));
    };

    manterTexto(QueryPDVi, "pdvpass");
    QueryPDVi.antesGravar = [this](TDataSet &ds) {
        // There is no new-row handler for points of sale; this is where a row gets its company,
        // without which the query, filtered by pdvlojacod, would not find it again.
        ds.campo(QStringLiteral("pdvlojacod")).definirValor(m_empresa);
        GerarChaveSequencia(&ds.campo(QStringLiteral("pdvcod")), QStringLiteral("pdv.pdv_pdvcod_seq"));
        PrepararGravacaoRegistro(&DsPDVi, QStringLiteral("pdv.pdv"), QStringLiteral("pdvcod"));
    };
}

void TDMConfEdicao::Abrir(int empresa)
{
    // Must come before the open: the scroll event it fires reopens the side tables with m_empresa.
    m_empresa = empresa;
    QueryConf.fechar();
    QueryConf.definirParametros(empresa);
    QueryConf.abrir();   // the after-scroll reads the side tables
    // A company without a conf row gives no record to scroll to, so the side tables and the
    // window's refresh are started by hand.
    if (QueryConf.vazio()) aposRolar();
}

// Uses m_empresa and not the conf row, so the side tables can be read even when the company has no
// row yet.
void TDMConfEdicao::ReabrirTabelasAuxiliares()
{
    reabrir(QImpressora);
    reabrir(QEsi);
    reabrir(QConfCliPadrao);
    reabrir(QConfCliPadraoLP, m_empresa);
    reabrir(QueryConfReguaCob, m_empresa);
    reabrir(QueryPDV, m_empresa);
    reabrir(QueryPDVi, m_empresa);
    reabrir(QConfCliPadraoTC);
}

void TDMConfEdicao::aposRolar()
{
    ReabrirTabelasAuxiliares();
    // Called after the side tables are open again, so the listener finds the new company's rows.
    // The callback is optional.
    if (AoAtualizar) AoAtualizar();
}

// Runs after QueryConf enters editing. Sets already being edited are skipped, so changes under way
// in them are kept; QueryConf's before-post handler later posts them.
void TDMConfEdicao::editarAuxiliares()
{
    // the one-row settings are edited with the row (started when the company has none);
    // lists (collection steps, points of sale, printers) are edited row by row
    for (TDataSet *d : {&QConfCliPadrao, &QConfCliPadraoLP, &QueryPDV})
        if (!d->editando()) d->editar();
}

// The optional callbacks let the caller write texts of its own in the same transaction. Once it is
// over, DMConf is read again, but only if it holds the company just saved: saving company 2 while
// DMConf holds company 1 leaves it untouched.
void TDMConfEdicao::Gravar(const void *dono, const std::function<void()> &textos, const std::function<void()> &textosFinais)
{
    // Posting comes first and outside the transaction: it validates and turns the edits into
    // pending updates, which the block below sends.
    QueryConf.gravar();
    // One transaction covers the conf row, then the caller's texts, then the side tables with
    // something pending, so a failure in a later step does not leave the earlier ones saved alone.
    TControleTransacao::Executar(dono, [&] {
        AplicarAtualizacoesTransacao(&DsConf);
        if (textos) textos();
        for (TFonteDados *f : FontesAuxiliares())
            if (f->dataSet()->atualizacoesPendentes()) AplicarAtualizacoesTransacao(f);
        // Runs when the side tables have been written, for texts that depend on rows that may have
        // just been inserted.
        if (textosFinais) textosFinais();
    });
    // every other window reads the settings from DMConf
    if (DMConf && DMConf->empresa() == m_empresa) CarregarConfiguracaoEmpresa(m_empresa);
}
