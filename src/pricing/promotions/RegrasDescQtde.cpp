/*
 * Checks a typed discount tier, keeps two active policies from sharing a product, packaging and
 * book, and finds an order that already uses a policy. The tier checks work on text alone, while
 * the other rules query the database. A save calls TravarEVerificarPoliticaAtiva within its own
 * transaction, because the lock taken there lasts just as long as that transaction. The in-use
 * probe returns a record whose order number 0 means "not used", and the text function relies on
 * that.
 */
#include "pricing/promotions/RegrasDescQtde.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Unlike valorIntervalo, this has no default for empty text: "", "2,5" and numbers beyond the int
// range all raise the error.
int inteiroIntervalo(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("'") + texto + QStringLiteral("' is not a valid integer value"));
    return v;
}

Decimal valorIntervalo(const QString &texto)
{
    const QString t = texto.trimmed().isEmpty() ? QStringLiteral("0") : texto.trimmed();
    Decimal d;
    if (!Decimal::tentarLer(QStringView(t), d)) throw Excecao(QStringLiteral("'") + texto + QStringLiteral("' is not a valid floating point value"));
    return d;
}

} // namespace

TIntervalo LerIntervalo(const TIntervaloDigitado &i)
{
    return {inteiroIntervalo(i.de), inteiroIntervalo(i.ate), valorIntervalo(i.taxa), valorIntervalo(i.valor)};
}

// The two empty checks come before LerIntervalo, which would otherwise raise a conversion error
// for an empty quantity instead of giving the user a message.
TRecusaIntervalo ValidarIntervalo(const TIntervaloDigitado &i)
{
    if (i.de.trimmed().isEmpty()) return {CampoIntervalo::De, QStringLiteral("Informe a Quantidade Inicial do Intervalo.")};
    if (i.ate.trimmed().isEmpty()) return {CampoIntervalo::Ate, QStringLiteral("Informe a Quantidade Final do Intervalo.")};
    const TIntervalo lido = LerIntervalo(i);
    // Equal ends are accepted: 10 to 10 is a tier of one quantity, 10 to 9 is refused.
    if (lido.ate < lido.de)
        return {CampoIntervalo::De, QStringLiteral("A quantidade final do intervalo deve ser maior ou igual à quantidade inicial.")};
    // Refused just when both are above zero: 5 percent with an empty value passes, and so does a
    // tier with neither.
    if (lido.taxa > Decimal(0) && lido.valor > Decimal(0))
        return {CampoIntervalo::Taxa, QStringLiteral("Informar o '% Desconto' ou 'R$ Valor' para o calculo do desconto.")};
    return {};
}

// Leaving out the policy's own code lets an existing policy be saved again without clashing with
// itself.
int PoliticaAtivaExistente(int produto, int embalagem, int codigo, int livro)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(dqcod,0) from descqtde where dqsta = 'A' and dqprocod = :0 "
                                                       "and dquvecod = :1 and dqcod <> :2 and dqlpcod = :3 and dqlpcod <> 0 "
                                                       "order by dqcod limit 1"),
                                        {produto, embalagem, codigo, livro}));
}

QString TextoPoliticaExistente(int codigo)
{
    return QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ") + QString::number(codigo);
}

void TravarEVerificarPoliticaAtiva(int produto, int embalagem, int codigo, int livro)
{
    // A policy without a book cannot clash, since the probe skips book 0, so no lock is needed.
    if (livro <= 0) return;
    // one lock per product, packaging and book, held until the save's transaction ends
    SelecionarValor(QStringLiteral("select pg_advisory_xact_lock(hashtext('descqtde'), hashtext(:0))"),
                    QString::number(produto) + QLatin1Char('/') + QString::number(embalagem) + QLatin1Char('/') + QString::number(livro));
    // The probe must follow the lock: a second save of the same key, such as "15/2/1", waits until
    // the first one's transaction ends, and then its probe can see the row that was committed.
    // Probing first would let both saves find nothing.
    if (const int outra = PoliticaAtivaExistente(produto, embalagem, codigo, livro); outra > 0) throw Excecao(TextoPoliticaExistente(outra));
}

// Finds the lowest order number that uses the policy, then reads the names for it. An item whose
// order row is missing is not counted, since its null status fails the comparison with 'EX'. With
// no match the record keeps its zeros.
TUsoPolitica ConsultarPoliticaUtilizada(int politica)
{
    TUsoPolitica uso;
    if (politica <= 0) return uso;
    // the item first, by the index (code, order) in its order; the order's status is read by a
    // scalar subquery for each item found, not joined: as a join, the plan kept for the
    // statement could walk every order by its key and probe the items of each (a quarter of a
    // second over 100 000 orders); the names only for an order found
    auto item = AbrirConsulta(QStringLiteral("select pvi.pvipvcod, pvi.pviprocod from pvi where pvi.pvidescqtdecod = :0 and pvi.pvidescqtdecod > 0 "
                                             "and (select pv.pvsta from pv where pv.pvcod = pvi.pvipvcod and pv.pvempparcod = pvi.pvipvempparcod) <> 'EX' "
                                             "order by pvi.pvipvcod limit 1"),
                              politica);
    if (item->vazia()) return uso;
    auto q = AbrirConsulta(QStringLiteral("select pv.pvcod, pv.pvcliparcod, par.pardes, pro.procod, pro.prodes from pv "
                                          "join par on par.parcod = pv.pvcliparcod join pro on pro.procod = :0 where pv.pvcod = :1 limit 1"),
                           {item->inteiro(QStringLiteral("pviprocod")), item->inteiro(QStringLiteral("pvipvcod"))});
    if (q->vazia()) return uso;
    uso.pedido = q->inteiro(QStringLiteral("pvcod"));
    uso.cliente = q->inteiro(QStringLiteral("pvcliparcod"));
    uso.cliente_nome = q->texto(QStringLiteral("pardes"));
    uso.produto = q->inteiro(QStringLiteral("procod"));
    uso.produto_nome = q->texto(QStringLiteral("prodes"));
    return uso;
}

QString TextoPoliticaUtilizada(const TUsoPolitica &uso)
{
    if (uso.pedido <= 0) return QString();
    return QStringLiteral("Essa Política já está sendo utilizada.\r\nPedido : ") + QString::number(uso.pedido) + QStringLiteral("\r\nProduto: ") +
           QString::number(uso.produto) + QStringLiteral(" - ") + uso.produto_nome;
}
