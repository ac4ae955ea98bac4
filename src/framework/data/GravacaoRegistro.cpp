/*
 * Prepares the statements that save a record and applies the dataset's cached updates.
 * PrepararGravacaoRegistro runs before the post, since it compares current with old values and
 * tidies texts in place; its SQL names each parameter after its column, with OLD_ before the key's
 * old value. The apply functions run later and differ in who ends the transaction, and so in when
 * the cache may be confirmed.
 */
#include "framework/data/GravacaoRegistro.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/db/TransacaoAtomica.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Calculated, read-only and binary fields stay out of both statements.
bool gravavel(const TCampo *c) { return !c->calculado() && !c->somenteLeitura() && !c->ehBinario(); }

void arrumar(TCampo *c)
{
    if (!c->ehTexto() || c->tag() != 0 || c->nome().compare(QLatin1String("ususenha"), Qt::CaseInsensitive) == 0) return;
    if (c->nulo()) return;
    const QString t = c->texto();
    const QString a = ArrumarTextoCampo(t);
    // Written back only when the tidying changed something, so an already tidy field is not
    // touched.
    if (a != t) c->definirTexto(a);
}

} // namespace

QString ArrumarTextoCampo(const QString &texto)
{
    static const QRegularExpression brancos(QStringLiteral(" {2,}"));
    QString r = texto.trimmed();
    r.replace(brancos, QStringLiteral(" "));
    return r;
}

void PrepararGravacaoRegistro(TFonteDados *fonte, const QString &tabela, const QStringList &chaves)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    // Stops at the first empty required field, before any text is tidied or any SQL replaced.
    for (TCampo *c : ds->campos()) {
        if (!CampoObrigatorioVazio(*c)) continue;
        c->focar();
        MostrarMensagem(MensagemCampoObrigatorio(*c), tmAdvertencia);
        throw Abortar();
    }
    // a row still waiting to be inserted is written by the insert statement, whatever the state
    const bool insercao = ds->editando() && (ds->estado() == EstadoDataSet::Insercao || ds->situacaoRegistro() == SituacaoRegistro::Inserido);
    if (ds->estado() == EstadoDataSet::Edicao && !insercao) {
        QStringList linhas{QStringLiteral("update ") + tabela, QStringLiteral(" set ")};
        int alterados = 0;
        for (TCampo *c : ds->campos()) {
            // The comparison uses the text as typed, before tidying, so a column that differs only
            // by blanks still enters the update.
            if (!gravavel(c) || ValoresIguais(c->valor(), c->valorAntigo())) continue;
            arrumar(c);
            linhas << (alterados++ ? QStringLiteral(" , ") : QString()) + c->nome() + QStringLiteral(" = :") + c->nome();
        }
        linhas << QStringLiteral(" where ");
        // The old key finds the row even when the key itself was edited. Changing nome and uf with
        // key id gives "set nome = :nome , uf = :uf where id = :OLD_id", one piece per line.
        for (int i = 0; i < chaves.size(); ++i)
            linhas << (i ? QStringLiteral(" and ") : QString()) + chaves[i] + QStringLiteral(" = :OLD_") + chaves[i];
        // With no changed column the set list would be empty and the SQL invalid, so the update
        // object is left as it was.
        if (alterados > 0) ds->atualizacao().sqlModificar = linhas.join(u'\n');
    } else if (insercao) {
        QStringList nomes, valores;
        for (TCampo *c : ds->campos()) {
            // Null columns are left out, which lets the database fill in their defaults.
            if (!gravavel(c) || c->nulo()) continue;
            arrumar(c);
            nomes << (nomes.isEmpty() ? QStringLiteral("(") : QStringLiteral(" , ")) + c->nome();
            valores << (valores.isEmpty() ? QStringLiteral("(:") : QStringLiteral(" , :")) + c->nome();
        }
        if (!nomes.isEmpty()) {
            QStringList linhas{QStringLiteral("insert into ") + tabela};
            linhas << nomes << QStringLiteral(")") << QStringLiteral("values") << valores << QStringLiteral(")");
            ds->atualizacao().sqlInserir = linhas.join(u'\n');
        }
    }
}

void AplicarAtualizacoes(TFonteDados *fonte)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    TTransacaoAtomica unidade(ds->banco());
    ds->aplicarAtualizacoes();
    unidade.confirmar();
    // Comes after the commit: a failure in either earlier step skips it, and the rows stay pending
    // for another try.
    ds->confirmarAtualizacoes();
}

void AplicarAtualizacoesPendentes(TFonteDados *fonte, bool executarAposRolar)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    if (ds->atualizacoesPendentes()) AplicarAtualizacoes(fonte);
    if (executarAposRolar && ds->aposRolar) ds->aposRolar(*ds);
}

void AplicarAtualizacoesTransacao(TFonteDados *fonte)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    ds->aplicarAtualizacoes();
    // Nothing left pending means the cache is already cleared, so no commit callback is needed.
    if (!ds->atualizacoesPendentes()) return;
    // The source may be destroyed before the commit, hence the QPointer. The callback confirms the
    // dataset bound at that moment.
    TControleTransacao::AoConfirmar([f = QPointer<TFonteDados>(fonte)] {
        if (f && f->dataSet()) f->dataSet()->confirmarAtualizacoes();
    });
}

void AplicarExclusao(TFonteDados *fonte)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    try {
        AplicarAtualizacoesTransacao(fonte);
    } catch (...) {
        // Cancelling the cached changes brings the deleted record back before the error goes on to
        // the caller.
        ds->cancelarAtualizacoes();
        throw;
    }
}

void GerarChaveSequencia(TCampo *chave, const QString &sequencia)
{
    if (!chave || !chave->ehNumero() || !chave->dataSet() || chave->dataSet()->estado() != EstadoDataSet::Insercao) return;
    // A key that already has a non-zero value is kept and uses up no sequence number.
    if (!chave->nulo() && chave->grande() != 0) return;
    // A sequence does not take back a number on rollback, so keys can have gaps.
    const qlonglong novo = SelecionarValor(QStringLiteral("select nextval(:0)"), sequencia).toLongLong();
    chave->definirValor(novo);
    CodigoGerado = int(novo);
}
