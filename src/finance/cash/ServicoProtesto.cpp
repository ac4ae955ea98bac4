/*
 * Records protest data on receivable documents, clears it, or takes a document from a protest
 * status back to "LA". The three writers share one pattern: refuse an empty list, open a
 * transaction, put the state the row must still have into the SQL condition, and compare what
 * matched with what was expected. A mismatch throws before confirmar, so nothing of the batch is
 * kept. PendenciasProtesto and ListaDocumentosCarta only build text.
 */
#include "finance/cash/ServicoProtesto.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Null, empty and spaces-only all count as missing. A typed "0" does not, so GravarProtesto tests
// the amount separately.
bool VazioProtesto(const QVariant &v) { return v.isNull() || ValorTexto(v).trimmed().isEmpty(); }

QVariant ValorProtestoSQL(const QVariant &v)
{
    // The null is given the text type so that it binds like the amounts, which go as text and are
    // cast to numeric in the SQL.
    if (VazioProtesto(v)) return QVariant(QMetaType::fromType<QString>());
    return ValorDecimal(v).paraTexto();
}

} // namespace

QString PendenciasProtesto(const QList<TLinhaProtesto> &linhas)
{
    QString mensagem;
    for (const TLinhaProtesto &l : linhas) {
        QString falta;
        // Appends to falta by reference, one line per missing field. The labels are plain char
        // literals with accents, hence the conversion from UTF-8.
        const auto faltando = [&](bool vazio, const char *rotulo) {
            if (vazio) falta += QStringLiteral("\n      -informe o campo: ") + QString::fromUtf8(rotulo);
        };
        faltando(VazioProtesto(l.valor), "Vl.Protesto");
        faltando(l.orgao.trimmed().isEmpty(), "Órgão.Protesto");
        faltando(VazioProtesto(l.carteira), "Cód.Carteira");
        // The heading is added only when something is missing: a row without office and portfolio
        // gives one heading and two field lines, a complete row gives nothing.
        if (!falta.isEmpty()) mensagem += QStringLiteral("\n* Na linha \"") + l.devedor + QStringLiteral("\":") + falta;
    }
    return mensagem;
}

void GravarProtesto(const QList<TLinhaProtesto> &linhas, int empresa, int funcionario, TBancoDados *banco)
{
    if (linhas.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um título."));
    const QString pendencias = PendenciasProtesto(linhas);
    if (!pendencias.isEmpty()) throw Excecao(pendencias);
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    for (const TLinhaProtesto &l : linhas) {
        // Missing amounts were refused above; this stops zero and negative ones. A bad amount in
        // the third row also undoes the first two.
        if (ValorDecimal(l.valor) <= Decimal(0)) throw Excecao(QStringLiteral("Valor de protesto inválido na linha \"%1\".").arg(l.devedor));
        const int carteira = ValorInteiro(l.carteira);
        if (conexao.abrir(QStringLiteral("select 1 from carteiras where cartcod = :0"), carteira)->vazia())
            throw Excecao(QStringLiteral("Carteira %1 não encontrada.").arg(carteira));
        const QVariant data = VazioProtesto(l.data) ? QVariant(QMetaType::fromType<QDateTime>()) : l.data;
        // The where clause is also the check against other workstations: a document that meanwhile
        // got a docdbai, a protest date or one of the excluded statuses matches no row, and feitos
        // is 0.
        const int feitos = conexao.executar(
            QStringLiteral("update doc set doc_valor_protesto = cast(:0 as numeric), doc_orgao_protesto = :1, docprotestodt = :2,"
                           " docprotestousuparcod = :3, doc_cart_codigo = :4 where doccod = :5 and docempparcod = :6"
                           " and doctipo in ('CRC','CRO') and docdbai is null and docsta not in ('EX','RN','BA') and docprotestodt is null"),
            QVariantList{ValorProtestoSQL(l.valor), l.orgao.trimmed(), data, funcionario, carteira, l.documento, empresa});
        if (feitos != 1)
            throw Excecao(QStringLiteral("O documento do devedor \"%1\" foi alterado por outro usuário; selecione novamente.").arg(l.devedor));
    }
    transacao.confirmar();
}

void EstornarProtesto(const QList<int> &documentos, int empresa, TBancoDados *banco)
{
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um título."));
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    const int feitos = conexao.executar(
        QStringLiteral("update doc set docprotestodt = null, docprotestousuparcod = null, doc_valor_protesto = null, doc_orgao_protesto = null"
                       " where doccod = any(cast(:0 as integer[])) and docempparcod = :1 and docprotestodt is not null and docdbai is null"),
        QVariantList{ArrayInteirosSQL(documentos), empresa});
    // Each document must be hit exactly once: 3 codes with 2 rows updated refuses the whole batch.
    // A repeated code is refused too, since the list 7, 7 updates one row against a size of 2.
    if (feitos != documentos.size())
        throw Excecao(QStringLiteral("Um dos documentos marcados não está mais protestado; selecione novamente."));
    transacao.confirmar();
}

// Value and office are overwritten even when the line has none: a missing value or a blank office
// is stored as null.
void EstornarStatusProtesto(const QList<TLinhaEstornoProtesto> &linhas, int empresa, TBancoDados *banco)
{
    if (linhas.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    for (const TLinhaEstornoProtesto &l : linhas) {
        // "for update" holds the row until the transaction ends, so the status tested here cannot
        // change before the update and the delete below.
        const auto doc = conexao.abrir(QStringLiteral("select docnum from doc where doccod = :0 and docempparcod = :1 and doctipo in ('CRC','CRO')"
                                                      " and docdbai is null and docsta in ('EP','PT','NE') for update"),
                                       QVariantList{l.documento, empresa});
        if (doc->vazia())
            throw Excecao(QStringLiteral("O documento %1 não está mais em protesto; selecione novamente.").arg(l.documento));
        // the "LA" row's date and employee; without one the document keeps its own
        conexao.executar(
            QStringLiteral("update doc set docsta = 'LA',"
                           " docdsta = coalesce((select docsd from docs where docsdocsta = 'LA' and docsdoccod = :0 and docsdocempparcod = :1"
                           "                     order by docsd desc limit 1), docdsta),"
                           " docfunparcod = coalesce((select docsfunparcod from docs where docsdocsta = 'LA' and docsdoccod = :2"
                           "                          and docsdocempparcod = :3 order by docsd desc limit 1), docfunparcod),"
                           " doc_valor_protesto = cast(:4 as numeric), doc_orgao_protesto = :5 where doccod = :6 and docempparcod = :7"),
            QVariantList{l.documento, empresa, l.documento, empresa, ValorProtestoSQL(l.valor), l.orgao.trimmed().isEmpty() ? QVariant() : QVariant(l.orgao.trimmed()),
                         l.documento, empresa});
        // Only the protest rows go; the "LA" rows that the update has just read stay as the
        // history of the restored status.
        conexao.executar(QStringLiteral("delete from docs where docsdocsta in ('EP','PT','NE') and docsdoccod = :0 and docsdocempparcod = :1"),
                         QVariantList{l.documento, empresa});
    }
    transacao.confirmar();
}

QString ListaDocumentosCarta(const QList<int> &documentos)
{
    // Codes 12 and 15 give "0,12,15"; an empty list gives "0", never an empty string.
    QString r = QStringLiteral("0");
    for (int d : documentos) r += QLatin1Char(',') + QString::number(d);
    return r;
}
