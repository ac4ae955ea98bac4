/*
 * Edits a campaign row with its two product lists in memory and writes them to the database
 * together at the save. Moving in the campaign set rereads both lists for the current code, so
 * they follow the row on screen. GravarProduto fills the lists under that code, which is 0 while
 * the campaign is new. Salvar posts the campaign, gives its code to the rows that still have none
 * and applies the three sets in one transaction. Excluir works on the tables directly and leaves
 * open data sets as they are.
 */
#include "pricing/promotions/DMBrinde.h"

#include "framework/core/Excecao.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

namespace {
const QStringList kColunasPromo = {QStringLiteral("promo_id"),    QStringLiteral("promo_des"),       QStringLiteral("promo_dini"),
                                   QStringLiteral("promo_dfim"),  QStringLiteral("promo_dcad"),      QStringLiteral("promo_funparcod"),
                                   QStringLiteral("promo_qtdev"), QStringLiteral("promo_qtdeb")};

// The list's description of a product: segment, brand and the sub-segment of its packagings
// sold (uvecom), joined by blanks; the cached row and the reread list show the same text.
const QString kDescricaoProdutoCampanha = QStringLiteral(
    "trim(coalesce((select segdes from seg where segcod = pro.prosegcod), '') || ' ' || "
    "coalesce((select marcasdes from marcas where marcascod = pro.promarcascod), '') || ' ' || "
    "coalesce((select min(ssegdes) from uve join sseg on ssegcod = uvessegcod where uveprocod = pro.procod and uvecom = 'S'), ''))");

// Both list tables differ only in their column prefix, so one text serves both: prefix "promoi"
// gives l.promoi_procod and l.promoi_promo_id. The product must stay the first column, because
// LocalizarProduto searches by campo(0). The left join keeps a row whose product is not in pro.
QString sqlLista(const char *tabela, const char *prefixo)
{
    const QString p = QString::fromLatin1(prefixo);
    return QStringLiteral("select l.%1_procod, %3 as descricao, l.%1_promo_id from %2 l left join pro on pro.procod = l.%1_procod "
                          "where l.%1_promo_id = :0 order by l.%1_procod")
        .arg(p, QString::fromLatin1(tabela), kDescricaoProdutoCampanha);
}
} // namespace

TDMBrinde::TDMBrinde(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("promo"), {QStringLiteral("promo_id")}, kColunasPromo),
      QueryPromoi(sqlLista("promoi", "promoi")), QueryPromob(sqlLista("promob", "promob")), DsPromoi(&QueryPromoi), DsPromob(&QueryPromob)
{
    Q.nome = QStringLiteral("QueryPromo");
    QueryPromoi.nome = QStringLiteral("QueryPromoi");
    QueryPromob.nome = QStringLiteral("QueryPromob");
    NomeSequencia = QStringLiteral("seq_promo");
    // Campaign and product together are the key, and also the only columns written; descricao is
    // computed by the query and stays out.
    QueryPromoi.atualizacao() = AtualizacaoTabela(QStringLiteral("promoi"), {QStringLiteral("promoi_promo_id"), QStringLiteral("promoi_procod")},
                                                  {QStringLiteral("promoi_promo_id"), QStringLiteral("promoi_procod")});
    QueryPromob.atualizacao() = AtualizacaoTabela(QStringLiteral("promob"), {QStringLiteral("promob_promo_id"), QStringLiteral("promob_procod")},
                                                  {QStringLiteral("promob_promo_id"), QStringLiteral("promob_procod")});
    DsPromoi.definirAutoEdicao(false);
    DsPromob.definirAutoEdicao(false);
    Q.definirCampo(QStringLiteral("promo_des")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254);
    Q.definirCampo(QStringLiteral("promo_qtdev")).definirRotulo(QStringLiteral("Qtde Devida"));
    Q.definirCampo(QStringLiteral("promo_qtdeb")).definirRotulo(QStringLiteral("Qtde Bonificada"));
    CampoFocoNovoRegistro = QStringLiteral("promo_des");
    Q.zerarParametros();
    // Code 0 opens the lists with their fields, ready for rows before a campaign is current.
    abrirListas(0);
}

// Answers 0 for a closed or empty set and for a row without a code yet; callers use 0 as "not
// saved".
int TDMBrinde::Codigo() const
{
    if (!Q.ativo() || Q.vazio() || Q.campo(QStringLiteral("promo_id")).nulo()) return 0;
    return Q.campo(QStringLiteral("promo_id")).inteiro();
}

void TDMBrinde::abrirListas(int codigo)
{
    for (TDataSet *l : {&QueryPromoi, &QueryPromob}) {
        l->fechar();
        l->definirParametros(codigo);
        l->abrir();
    }
}

void TDMBrinde::QNewRecord(TDataSet &ds)
{
    TDataModuleBase::QNewRecord(ds);
    TDataModuleCadastro::QNewRecord(ds);
}

void TDMBrinde::QAfterScroll(TDataSet &ds)
{
    // The lists are reread before the base handler, so whatever it triggers already finds those of
    // the new row.
    abrirListas(Codigo());
    TDataModuleCadastro::QAfterScroll(ds);
}

bool TDMBrinde::LocalizarProduto(TDataSet &lista, int produto)
{
    return lista.ativo() && lista.campos().size() > 0 && lista.localizar(lista.campo(0)->nome(), produto);
}

// One row per product: adding product 15 twice edits the first row. Any list other than
// QueryPromoi is taken as promob.
void TDMBrinde::GravarProduto(TDataSet &lista, int produto)
{
    const QString prefixo = &lista == &QueryPromoi ? QStringLiteral("promoi") : QStringLiteral("promob");
    if (LocalizarProduto(lista, produto)) lista.editar();
    else lista.acrescentar();
    lista.campo(prefixo + QStringLiteral("_procod")).definirValor(produto);
    // A new campaign gives 0 here, and Salvar puts the real code in its place.
    lista.campo(prefixo + QStringLiteral("_promo_id")).definirValor(Codigo());
    lista.campo(QStringLiteral("descricao"))
        .definirValor(ValorTexto(SelecionarValor(QStringLiteral("select ") + kDescricaoProdutoCampanha + QStringLiteral(" from pro where procod = :0"), produto)));
    lista.gravar();
}

// Does nothing unless the campaign row is in insert or edit, so that row must be in one of these
// states for list changes to be written.
void TDMBrinde::Salvar(const QDate &inicio, const QDate &fim)
{
    if (!Q.editando()) return;
    const bool inserindo = Q.estado() == EstadoDataSet::Insercao;
    if (QueryPromoi.vazio() || QueryPromob.vazio()) throw Excecao(QStringLiteral("Insira os produtos Requeridos"));
    if (inserindo && ExisteRegistro(QStringLiteral("select 1 from camp where campdes = :0"), Q.campo(QStringLiteral("promo_des")).texto()))
        throw Excecao(QStringLiteral("Ja existe uma Promoção com esse nome por favor insira outo nome"));
    // Set at the insert only, so later saves keep the registration date, while promo_funparcod
    // takes the user of each save.
    if (inserindo) Q.campo(QStringLiteral("promo_dcad")).definirValor(DataHoraServidor().date());
    Q.campo(QStringLiteral("promo_funparcod")).definirValor(ParceiroUsuarioLogado);
    Q.campo(QStringLiteral("promo_dini")).definirValor(inicio);
    Q.campo(QStringLiteral("promo_dfim")).definirValor(fim);
    Q.gravar();
    // Read after the post, since the list rows below need the campaign's final code.
    const int codigo = Codigo();
    TControleTransacao::Executar(this, [&] {
        if (Q.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&Ds);
        // Runs after the campaign is applied, as these rows point to it. Rows with a code are left
        // alone; with campaign 12, a row holding 0 or null gets 12.
        for (auto [lista, fonte, campo] : {std::tuple{&QueryPromoi, &DsPromoi, "promoi_promo_id"}, std::tuple{&QueryPromob, &DsPromob, "promob_promo_id"}}) {
            for (lista->primeiro(); !lista->eof(); lista->proximo()) {
                const TCampo &c = lista->campo(QString::fromLatin1(campo));
                if (!c.nulo() && c.inteiro() > 0) continue;
                lista->editar();
                lista->campo(QString::fromLatin1(campo)).definirValor(codigo);
                lista->gravar();
            }
            if (lista->atualizacoesPendentes()) AplicarAtualizacoesTransacao(fonte);
        }
    });
    abrirListas(codigo);
    // The save does not move the row, so the scroll callback is run by hand to refresh what
    // depends on it.
    if (Q.aposRolar) Q.aposRolar(Q);
}

void TDMBrinde::Excluir(int campanha)
{
    TTransacaoAtomica t;
    // The list rows go before the campaign they point to, and confirmar comes only after all three
    // deletes.
    ExecutarComando(QStringLiteral("delete from promoi where promoi_promo_id=:0 "), campanha);
    ExecutarComando(QStringLiteral("delete from promob where promob_promo_id=:0 "), campanha);
    ExecutarComando(QStringLiteral("delete from promo where promo_id=:0"), campanha);
    t.confirmar();
}
