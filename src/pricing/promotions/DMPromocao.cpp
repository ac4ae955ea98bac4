/*
 * Edits a promotion with its items in memory, checks it and writes both in one transaction. Moving
 * in the promotion set rereads the items of the current code. Salvar posts the promotion, which
 * runs ValidarRegistro, then tests its use under a row lock, applies promotion and items and
 * announces it. Copiar prepares a new promotion and may note the source in OrigemSubstituida,
 * which the next Salvar makes inactive and a cancel forgets. AlternarStatus skips this path and
 * updates the table at once.
 */
#include "pricing/promotions/DMPromocao.h"

#include "framework/core/Excecao.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "pricing/promotions/RegrasPromocao.h"

namespace {
const QStringList kColunasPromocao = {
    QStringLiteral("promcod"),        QStringLiteral("promdes"),         QStringLiteral("promsta"),      QStringLiteral("promusuparcod"),
    QStringLiteral("promhorario"),    QStringLiteral("promdtini"),       QStringLiteral("promdtfim"),    QStringLiteral("promtipo"),
    QStringLiteral("promtipovalor"),  QStringLiteral("promvalor"),       QStringLiteral("promempparcod"), QStringLiteral("promlivrocod"),
    QStringLiteral("promloccod"),     QStringLiteral("promsupparcod"),   QStringLiteral("promrcaparcod"), QStringLiteral("promracod"),
    QStringLiteral("promcliparcod"),  QStringLiteral("promgrupoclicod"), QStringLiteral("promplpgcod"),  QStringLiteral("promtccod"),
    QStringLiteral("promdeppcod"),    QStringLiteral("promsecpcod"),     QStringLiteral("promcatcod"),   QStringLiteral("promscatcod"),
    QStringLiteral("promplpgcondicao"), QStringLiteral("promprocod"),    QStringLiteral("prompvcod"),
    QStringLiteral("promautorizdescespusuparcod"), QStringLiteral("promautorizdescesphorario")};
// The item columns that are written; prodes and uvedes come from subselects and serve only for
// display.
const QStringList kColunasItem = {QStringLiteral("promipromcod"), QStringLiteral("promiprocod"), QStringLiteral("promiuvecod"),
                                  QStringLiteral("promivalor"), QStringLiteral("promivalortab"), QStringLiteral("promivalorfinal")};

int inteiroPromocao(const TDataSet &ds, const char *nome)
{
    const TCampo &c = ds.campo(QString::fromLatin1(nome));
    return c.nulo() ? 0 : c.inteiro();
}
} // namespace

TDMPromocao::TDMPromocao(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("promocao"), {QStringLiteral("promcod")}, kColunasPromocao),
      QIPromocao(QStringLiteral("select i.*, (select prodes from pro where procod = i.promiprocod) as prodes, "
                                "(select uvedes from uve where uvecod = i.promiuvecod) as uvedes "
                                "from promocaoi i where i.promipromcod = :0 order by i.promiprocod")),
      DsIPromocao(&QIPromocao)
{
    Q.nome = QStringLiteral("QPro");
    QIPromocao.nome = QStringLiteral("QIPromocao");
    NomeSequencia = QStringLiteral("promocao_promcod_seq");
    // The key is promotion and product without the packaging, so a product appears once in a
    // promotion.
    QIPromocao.atualizacao() =
        AtualizacaoTabela(QStringLiteral("promocaoi"), {QStringLiteral("promipromcod"), QStringLiteral("promiprocod")}, kColunasItem);
    DsIPromocao.definirAutoEdicao(false);
    Q.definirCampo(QStringLiteral("promdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(100);
    Q.definirCampo(QStringLiteral("promdtini")).definirRotulo(QStringLiteral("Dt. Ini."));
    Q.definirCampo(QStringLiteral("promvalor")).definirRotulo(QStringLiteral("Valor/%"));
    CampoFocoNovoRegistro = QStringLiteral("promdes");
    Q.zerarParametros();
    abrirItens(0);
}

int TDMPromocao::Codigo() const { return Q.ativo() && !Q.vazio() ? inteiroPromocao(Q, "promcod") : 0; }

// The free function gets code 0 and an empty status when no promotion is current.
bool TDMPromocao::PromocaoUtilizada() const
{
    return ::PromocaoUtilizada(Codigo(), Q.ativo() && !Q.vazio() ? Q.campo(QStringLiteral("promsta")).texto() : QString());
}

void TDMPromocao::abrirItens(int codigo)
{
    QIPromocao.fechar();
    QIPromocao.definirParametros(codigo);
    QIPromocao.abrir();
    // the fields are new on each opening
    for (const char *nome : {"promivalortab", "promivalor", "promivalorfinal"})
        if (TCampo *c = QIPromocao.localizarCampo(QLatin1String(nome))) c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

void TDMPromocao::QNewRecord(TDataSet &ds)
{
    TDataModuleBase::QNewRecord(ds);
    // Clears the numeric fields so that scope codes start empty rather than at 0; promcod and
    // promvalor keep what they have.
    for (TCampo *c : ds.campos())
        if (c->nome() != QLatin1String("promcod") && c->nome() != QLatin1String("promvalor") && c->ehNumero()) c->definirValor(QVariant());
    const QDate hoje = DataHoraServidor().date();
    ds.campo(QStringLiteral("promtipo")).definirValor(QStringLiteral("P"));
    ds.campo(QStringLiteral("promsta")).definirValor(QStringLiteral("A"));
    ds.campo(QStringLiteral("promtipovalor")).definirValor(QStringLiteral("P"));
    // Both dates start on the server's day, so an untouched period lasts one day whatever the
    // workstation's clock says.
    ds.campo(QStringLiteral("promdtini")).definirValor(hoje);
    ds.campo(QStringLiteral("promdtfim")).definirValor(hoje);
    TDataModuleCadastro::QNewRecord(ds);
}

void TDMPromocao::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    const QString tipo = ds.campo(QStringLiteral("promtipo")).texto();
    // The checks come back as a refusal: an empty message means accepted. A closed item list
    // counts as 0 items.
    const TRecusaPromocao r = ValidarPromocao(ds.campo(QStringLiteral("promdtini")).valor().toDate(), ds.campo(QStringLiteral("promdtfim")).valor().toDate(),
                                              tipo, QIPromocao.ativo() ? QIPromocao.quantidadeRegistros() : 0,
                                              ds.campo(QStringLiteral("promvalor")).decimal());
    if (!r.mensagem.isEmpty()) {
        // When the refusal names a field, the exception carries it, so the error can be tied to
        // that field.
        if (!r.campo.isEmpty()) throw TExcecaoDataSet(r.mensagem, &ds.campo(r.campo), true);
        throw Excecao(r.mensagem);
    }
    // With type "P" the values belong to the items, so a 10 typed in promvalor is stored as 0.
    // This comes after the checks, which still see the typed value.
    if (tipo == QLatin1String("P")) ds.campo(QStringLiteral("promvalor")).definirValor(0);
    // User and time are stamped on the first save only; later changes keep them.
    if (ds.estado() == EstadoDataSet::Insercao && inteiroPromocao(ds, "promcod") == 0) {
        ds.campo(QStringLiteral("promusuparcod")).definirValor(ParceiroUsuarioLogado);
        ds.campo(QStringLiteral("promhorario")).definirValor(DataHoraServidor());
    }
}

void TDMPromocao::QBeforeDelete(TDataSet &ds)
{
    TDataModuleCadastro::QBeforeDelete(ds);
    // Raised before the row is removed, so a promotion used in orders stays.
    if (PromocaoUtilizada()) throw Excecao(QStringLiteral("Exclusão Rejeitada. Promoção já foi utilizada em pedido de venda!"));
}

void TDMPromocao::QAfterScroll(TDataSet &ds)
{
    abrirItens(Codigo());
    TDataModuleCadastro::QAfterScroll(ds);
}

void TDMPromocao::QAfterCancel(TDataSet &ds)
{
    // Without this, giving up a replacing copy would leave its source marked, and the next save of
    // some other promotion would make that source inactive.
    OrigemSubstituida = 0;
    TDataModuleCadastro::QAfterCancel(ds);
}

bool TDMPromocao::LocalizarItem(int produto) { return QIPromocao.ativo() && QIPromocao.localizar(QStringLiteral("promiprocod"), produto); }

// Writes to the cache only. As the product alone finds the item, writing product 15 with another
// packaging replaces its row instead of adding a second one.
void TDMPromocao::GravarItem(int produto, int embalagem, const Decimal &valor, const Decimal &valorTabela, const Decimal &valorFinal)
{
    if (!QIPromocao.ativo()) abrirItens(Codigo());
    if (LocalizarItem(produto)) QIPromocao.editar();
    else QIPromocao.acrescentar();
    QIPromocao.campo(QStringLiteral("promipromcod")).definirValor(Codigo());
    QIPromocao.campo(QStringLiteral("promiprocod")).definirValor(produto);
    // No packaging is stored as null, not as 0.
    QIPromocao.campo(QStringLiteral("promiuvecod")).definirValor(embalagem > 0 ? QVariant(embalagem) : QVariant());
    QIPromocao.campo(QStringLiteral("promivalor")).definirValor(QVariant::fromValue(valor));
    QIPromocao.campo(QStringLiteral("promivalortab")).definirValor(QVariant::fromValue(valorTabela));
    QIPromocao.campo(QStringLiteral("promivalorfinal")).definirValor(QVariant::fromValue(valorFinal));
    // the row shows its product and packaging at once, not only once read again after "Gravar"
    QIPromocao.campo(QStringLiteral("prodes")).definirValor(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto));
    // A freshly written row has no subselect result, so the text is looked up here; an item
    // without packaging shows none.
    QIPromocao.campo(QStringLiteral("uvedes"))
        .definirValor(embalagem > 0 ? SelecionarValor(QStringLiteral("select uvedes from uve where uvecod = :0"), embalagem) : QVariant());
    QIPromocao.gravar();
}

void TDMPromocao::ExcluirItem(int produto)
{
    if (LocalizarItem(produto)) QIPromocao.excluir();
}

void TDMPromocao::Salvar()
{
    // Read before the post, which ends the edit state the in-use test depends on.
    const bool alterando = Q.estado() == EstadoDataSet::Edicao;
    // The open item is posted first, so that ValidarRegistro counts it when the promotion is
    // posted.
    if (QIPromocao.editando()) QIPromocao.gravar();
    if (Q.editando()) Q.gravar();
    const int codigo = Codigo();
    const QString tipo = Q.campo(QStringLiteral("promtipo")).texto();
    TControleTransacao::Executar(this, [&] {
        if (alterando) {
            // Holds the promotion's row until the transaction ends, so the in-use test and the
            // write cannot be split by another user's change.
            SelecionarValor(QStringLiteral("select promcod from promocao where promcod = :0 for update"), codigo);
            if (PromocaoUtilizada())
                throw Excecao(QStringLiteral("Essa promoção já foi utilizada em pedidos de venda e não pode ser alterada."));
        }
        // Applied before the items, which point to this promotion.
        if (Q.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&Ds);
        if (tipo == QLatin1String("G")) {
            // A promotion of type "G" keeps no items, so rows left from another type are removed.
            // Each deletion takes the current row away, so the loop ends on an empty list and
            // needs no step forward.
            for (QIPromocao.primeiro(); !QIPromocao.vazio();) QIPromocao.excluir();
        } else {
            for (QIPromocao.primeiro(); !QIPromocao.eof(); QIPromocao.proximo()) {
                // Items added under code 0 get the promotion's code, for example 0 becomes 31;
                // those that have one are skipped.
                if (inteiroPromocao(QIPromocao, "promipromcod") > 0) continue;
                QIPromocao.editar();
                QIPromocao.campo(QStringLiteral("promipromcod")).definirValor(codigo);
                QIPromocao.gravar();
            }
        }
        // The replaced promotion turns inactive in the same transaction that stores its
        // substitute, so a failed save leaves the source as it was.
        if (OrigemSubstituida > 0) ExecutarComando(QStringLiteral("update promocao set promsta = 'I' where promcod = :0"), OrigemSubstituida);
        if (QIPromocao.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&DsIPromocao);
        DivulgarPromocao(ParceiroUsuarioLogado, Q.campo(QStringLiteral("promdes")).texto(), Q.campo(QStringLiteral("promdtini")).valor().toDate(),
                         Q.campo(QStringLiteral("promdtfim")).valor().toDate(), inteiroPromocao(Q, "promempparcod"));
    });
    // Cleared only after the transaction succeeds: when it raises, the mark remains and a new try
    // still replaces the source.
    OrigemSubstituida = 0;
    abrirItens(codigo);
    if (Q.aposRolar) Q.aposRolar(Q);
}

// Prepares the copy without storing it. A replacing copy keeps the description; a plain one gets "
// - CÓPIA" after it.
void TDMPromocao::Copiar(bool substituir, const QList<QWidget *> &descricoes)
{
    // Code and description are read now, because after DuplicarRegistro the current row is the
    // copy.
    const int origem = Codigo();
    if (origem <= 0) return;
    const QString descricao = Q.campo(QStringLiteral("promdes")).texto();
    DuplicarRegistro(&Ds, descricoes, QStringLiteral("select ") + kColunasPromocao.join(QStringLiteral(", ")) + QStringLiteral(" from promocao where promcod = :0"),
                     origem);
    Q.campo(QStringLiteral("promcod")).definirValor(0);
    Q.campo(QStringLiteral("promsta")).definirValor(QStringLiteral("A"));
    Q.campo(QStringLiteral("promdes")).definirValor(substituir ? descricao : descricao + QStringLiteral(" - CÓPIA"));
    // Only remembered here; the source stays active until Salvar. A plain copy sets 0, which also
    // drops an earlier mark.
    OrigemSubstituida = substituir ? origem : 0;
    abrirItens(0);
    // Read from the table under the source's code, since the item list was just reopened empty for
    // the copy.
    auto q = AbrirConsulta(QStringLiteral("select promiprocod, promiuvecod, promivalor from promocaoi where promipromcod = :0 order by promiprocod"), origem);
    // The items enter under code 0 with promivalor taken over, while the table and final values
    // start at 0.
    for (q->primeiro(); !q->eof(); q->proximo())
        GravarItem(q->inteiro(QStringLiteral("promiprocod")), q->inteiro(QStringLiteral("promiuvecod")), q->decimal(QStringLiteral("promivalor")),
                   Decimal(0), Decimal(0));
}

QString TDMPromocao::AlternarStatus()
{
    const int codigo = Codigo();
    const QString novo = Q.campo(QStringLiteral("promsta")).texto() == QLatin1String("A") ? QStringLiteral("I") : QStringLiteral("A");
    // Written straight to the table, so neither ValidarRegistro nor the in-use test runs and no
    // announcement is made.
    ExecutarComando(QStringLiteral("update promocao set promsta = :0 where promcod = :1"), {novo, codigo});
    // The update went past the data set, so the promotion is read again to show its new status.
    AbrirComParametros(codigo);
    return novo;
}
