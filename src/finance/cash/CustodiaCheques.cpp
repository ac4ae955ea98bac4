/*
 * Takes received cheques from status "LA" into custody, "CS", and back, posting the matching cash
 * movements. Custodiar checks and updates the cheques in one transaction and hands their data to
 * GerarMovimentoCaixaCustodia, which inserts the movement and stores its code in doc.doccxmvcod.
 * The reversal follows that code back to the movement and its box, posts a debit and restores the
 * earlier status. The docs table carries the status history between the two: custody adds a "CS"
 * row, and the reversal reads the older rows and deletes the "CS" ones.
 */
#include "finance/cash/CustodiaCheques.h"

#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// One kind of cash line. conta is null for the value lines, which take the account and cost centre
// of the document; only the interest and discount lines go through linhaNomeada, which reads it.
struct TLinhaCustodia {
    const char *sigla;
    const char *descricao;   // the type's description in its message
    const char *conta;       // the account (and cost centre) named for the line
};

// value, interest and discount lines of custody and of anticipation
const TLinhaCustodia kLinhasCustodia[2][3] = {
    {{"CR", "Custódia", nullptr},
     {"JCR", "Juros de custódia", "JUROS EM CUSTÓDIA DE CONTA A RECEBER"},
     {"DCR", "Desconto de custódia", "DESCONTO EM CUSTÓDIA DE CONTA A RECEBER"}},
    {{"AR", "Antecipação", nullptr},
     {"JAR", "Juros de antecipação", "JUROS EM ANTECIPAÇÂO DE CONTA A RECEBER"},
     {"DAR", "Desconto de antecipação", "DESCONTO EM ANTECIPAÇÂO DE CONTA A RECEBER"}},
};

// Finds the movement type by its sigla. A side other than "RECEBER" gets 0 without a lookup, while
// on that side a missing type raises, so no line is posted without its type.
int TipoLinhaCustodia(const TConexaoServico &conexao, const TMovimentoCustodia &m, const TLinhaCustodia &l)
{
    if (m.lado != QLatin1String("RECEBER")) return 0;
    const int tipo = TipoMovimentoSigla(conexao, QString::fromLatin1(l.sigla));
    if (tipo < 1)
        throw Excecao(QStringLiteral("É necessário configurar um tipo de movimentação de caixa com a sigla ") + QString::fromLatin1(l.sigla) +
                      QStringLiteral(" (") + QString::fromUtf8(l.descricao) + QStringLiteral(" de titulos a receber) "));
    return tipo;
}

// Writes the codes as a PostgreSQL array literal, 12 and 15 giving "{12,15}", so that a list of
// any length binds as one parameter. An empty list gives "{}", which matches no document.
QString CodigosTexto(const QList<int> &codigos)
{
    QStringList t;
    for (int c : codigos) t << QString::number(c);
    return u'{' + t.join(u',') + u'}';
}

} // namespace

// Opens no transaction of its own, so a refusal raised halfway relies on the caller's transaction
// to undo the lines already inserted.
int GerarMovimentoCaixaCustodia(const TConexaoServico &conexao, const TMovimentoCustodia &m)
{
    if (ValorTexto(conexao.valor(QStringLiteral("select tclancx from tc where tccod = :0"), CodigoOuNulo(m.cobranca))).trimmed() !=
        QLatin1String("S"))
        return 0;
    // A document that was already anticipated or in custody gets no second movement. Custodiar
    // passes on only cheques that were "LA", so its calls go past this test.
    const QString antigo = m.statusAntigo.trimmed();
    if (antigo == QLatin1String("AN") || antigo == QLatin1String("CS")) return 0;
    // Any kind other than exactly "ANTECIPACAO" uses the custody lines.
    const auto &linhas = kLinhasCustodia[m.tipo == QLatin1String("ANTECIPACAO") ? 1 : 0];

    // Holds what all lines of this posting share; lancar copies it and fills in type, amount,
    // account and cost centre.
    TMovimentoCaixaDocumento base;
    base.empresa = EmpresaAtual;
    base.numeroDocumento = m.numeroCheque;
    base.tipo = m.lado == QLatin1String("RECEBER") ? QStringLiteral("C") : QStringLiteral("D");
    base.caixa = m.caixa;
    base.cobranca = m.cobranca;
    base.conciliacao = m.pagamento;
    base.obsHistorico = QStringLiteral("Movimento referente a Baixa de Títulos.");
    // A single document becomes a list of one, so the linking update below serves both cases.
    QList<int> documentos = m.agrupado ? m.documentos : QList<int>{m.documento};
    if (m.agrupado) {
        QString obs = m.observacao;
        // Custodiar puts a comma after each number, so "101,102," becomes "101,102" here.
        if (obs.endsWith(u',')) obs.chop(1);
        base.obs = obs;
    } else {
        // Only a single posting names its document in the movement. A group's documents are tied
        // to it through doccxmvcod alone.
        base.documento = m.documento;
    }
    int ultimo = 0;
    // Inserts one line and points every document of the posting at it. Each further call
    // overwrites the link, so the documents end up on the last line inserted, whose code is also
    // the result.
    const auto lancar = [&](const TLinhaCustodia &l, const Decimal &valor, const QVariant &conta, const QVariant &centro) {
        TMovimentoCaixaDocumento mov = base;
        mov.tipoMovimento = TipoLinhaCustodia(conexao, m, l);
        mov.valor = valor;
        mov.conta = conta;
        mov.centroCusto = centro;
        ultimo = InserirMovimentoCaixaDocumento(conexao, mov);
        conexao.executar(QStringLiteral("update doc set doccxmvcod = :0 where doccod = any(cast(:1 as integer[])) and docempparcod = :2"),
                         QVariantList{ultimo, CodigosTexto(documentos), EmpresaAtual});
    };
    // One net line: value 1000, interest 20 and discount 50 post 970 under the document's own
    // account.
    if (!m.linhasSeparadas) {
        lancar(linhas[0], m.valor + m.juros - m.desconto, m.conta, m.centroCusto);
        return ultimo;
    }
    // With separate lines the same figures post 1000, 20 and 50, each with its own movement type.
    lancar(linhas[0], m.valor, m.conta, m.centroCusto);
    const auto linhaNomeada = [&](const TLinhaCustodia &l, const Decimal &valor, int contaDada) {
        // An amount of zero or less posts no line, so its account need not be configured either.
        if (valor <= Decimal(0)) return;
        const QString nome = QString::fromUtf8(l.conta);
        // An account given by the caller wins. Otherwise the name is a lookup key that must equal
        // conta_descricao, and among duplicates the lowest conta_id is taken.
        const int conta = contaDada > 0 ? contaDada
                                        : ValorInteiro(conexao.valor(QStringLiteral("select conta_id from conta where conta_descricao = :0"
                                                                                    " order by conta_id limit 1"),
                                                                     nome));
        if (conta < 1) throw Excecao(QStringLiteral("E necessário configurar uma conta para ") + nome + u'.');
        // The cost centre is looked up by the same name even when the caller gave the account, and
        // a missing one is not refused here.
        const QVariant centro = conexao.valor(QStringLiteral("select cc_id from centro_custo where cc_descricao = :0 order by cc_id limit 1"), nome);
        lancar(l, valor, conta, centro);
    };
    linhaNomeada(linhas[1], m.juros, m.contaJuros);
    linhaNomeada(linhas[2], m.desconto, m.contaDesconto);
    return ultimo;
}

// Strictly more than ten: for a value of 200, a part of 20 gives exactly 10 and false, while 21
// gives 10.5 and true. Value 0 returns first because it would be the divisor.
bool ExcedeDezPorCento(const Decimal &valor, const Decimal &parte)
{
    if (valor == Decimal(0)) return false;
    return parte * Decimal(100) / valor > Decimal(10);
}

// Works cheque by cheque: box check, row lock, validation, update, then either its own movement or
// a share in the group's. A refusal on the last cheque also undoes the earlier ones, since nothing
// is confirmed before the end.
void TServicoCustodia::Custodiar(int caixa, const QList<TChequeCustodia> &cheques, bool agrupar, bool cobrancasDistintas)
{
    if (cheques.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    TMovimentoCustodia grupo;
    grupo.agrupado = true;
    grupo.caixa = caixa;
    QVariant primeiraCobranca;
    QString primeiraCobrancaDes;
    bool temGrupo = false;
    for (const TChequeCustodia &c : cheques) {
        // The payment date is needed for the closing test and as the movement's conciliation date.
        // The message names the document by its number or, when that is blank, by its invoice
        // number.
        if (!c.pagamento.isValid())
            throw Excecao(QStringLiteral("Informe a data de pagamento do documento ") +
                          ValorTexto(conexao.valor(QStringLiteral("select coalesce(nullif(trim(docnum), ''), doc_notafiscal) from doc where doccod = :0"),
                                                   c.doccod)) +
                          u'.');
        // the box first (the order of the closing and every cash writer), open on the payment
        // date, which is the conciliation date of the cheque's movement
        VerificarCaixaFechado(caixa, QDateTime(c.pagamento, QTime()), conexao.banco());
        // "for update of doc" locks the document row only; PostgreSQL refuses such a lock on the
        // optional side of a left join. The columns are read by position below, so a column
        // inserted in the middle shifts every valor(n) after it.
        const auto d = conexao.abrir(QStringLiteral("select docsta, coalesce(nullif(trim(docnum), ''), doc_notafiscal), docv, doc_conta_id, doc_cc_id,"
                                                    " doctccod, coalesce(tctdoc, ''), coalesce(tclancx, ''), coalesce(tcdes, ''), docobs, pardes,"
                                                    " cast(doc_notafiscal as varchar(254))"
                                                    " from doc left join tc on tccod = doctccod left join par on parcod = docdevparcod"
                                                    " where doccod = :0 and docempparcod = :1 for update of doc"),
                                     QVariantList{c.doccod, EmpresaAtual});
        if (d->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(c.doccod));
        // Takes the edited cell unless it is invalid, null or blank, and then the stored value. A
        // 0 is not blank, so an account edited to 0 is kept and refused further down.
        const auto dado = [](const QVariant &editado, const QVariant &guardado) {
            return editado.isValid() && !editado.isNull() && !editado.toString().trimmed().isEmpty() ? editado : guardado;
        };
        // the cells as the row shows them
        const QString numero = ValorTexto(dado(c.numero, d->valor(1))).trimmed();
        const QVariant conta = dado(c.conta, d->valor(3)), centroCusto = dado(c.centroCusto, d->valor(4)), cobranca = dado(c.cobranca, d->valor(5));
        // The lookup runs only when the charge type was changed; the stored one is tested through
        // column 6 below.
        if (ValorInteiro(cobranca) != ValorInteiro(d->valor(5)) &&
            ValorTexto(conexao.valor(QStringLiteral("select tctdoc from tc where tccod = :0"), ValorInteiro(cobranca))).trimmed() != QLatin1String("CH"))
            throw Excecao(QStringLiteral("O tipo de cobrança %1 não é de cheque.").arg(ValorInteiro(cobranca)));
        const QString status = ValorTexto(d->valor(0)).trimmed();
        // These two group refusals stand before the general "LA" test, which would otherwise
        // answer first with its less specific message.
        if (agrupar && status == QLatin1String("AN")) throw Excecao(QStringLiteral("O agrupamento não deve possuir título antecipado."));
        if (agrupar && status == QLatin1String("CS")) throw Excecao(QStringLiteral("O agrupamento não deve possuir título em custódia."));
        // under the lock: custodied, anticipated or settled by another workstation meanwhile
        if (status != QLatin1String("LA")) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está mais aguardando baixa."));
        if (ValorTexto(d->valor(6)).trimmed() != QLatin1String("CH"))
            throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não é um cheque."));
        if (ValorInteiro(conta) < 1) throw Excecao(QStringLiteral("Esse documento não possui uma conta."));
        if (ValorInteiro(centroCusto) < 1) throw Excecao(QStringLiteral("Esse documento não possui um Centro de Custo."));
        if (agrupar && !cobrancasDistintas) {
            // The first cheque sets the charge type that the others in the group must share.
            if (primeiraCobranca.isNull()) {
                primeiraCobranca = cobranca;
                primeiraCobrancaDes = ValorTexto(d->valor(8));
            } else if (ValorInteiro(primeiraCobranca) != ValorInteiro(cobranca)) {
                throw Excecao(QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de Cobrança.\n") +
                              primeiraCobrancaDes + u'\n' + ValorTexto(d->valor(8)));
            }
        }
        // The boolean before each bank, branch and account value tells whether that cell was
        // edited: false keeps the column, true writes the value even when it is null. An edited
        // bank of 0 therefore clears docbancod, while an invalid one leaves it alone.
        const int alterados = conexao.executar(
            QStringLiteral("update doc set docsta = 'CS', docdsta = localtimestamp, docfunparcod = :0, doccustoddt = localtimestamp, doccustodusuparcod = :1, docdpag = :2,"
                           " docdescb = cast(:3 as numeric), docjurosb = cast(:4 as numeric), docnum = :5, doc_conta_id = :6, doc_cc_id = :7, doctccod = :8,"
                           " docbancod = case when cast(:9 as boolean) then cast(:10 as integer) else docbancod end,"
                           " docag = case when cast(:11 as boolean) then cast(:12 as varchar) else docag end,"
                           " doccc = case when cast(:13 as boolean) then cast(:14 as varchar) else doccc end"
                           " where doccod = :15 and docempparcod = :16 and docsta = 'LA'"),
            QVariantList{ParceiroUsuarioLogado, ParceiroUsuarioLogado, QDateTime(c.pagamento, QTime()), QVariant::fromValue(c.desconto), QVariant::fromValue(c.juros), numero,
                         ValorInteiro(conta), ValorInteiro(centroCusto), ValorInteiro(cobranca), c.banco.isValid(),
                         c.banco.isValid() && c.banco.toInt() > 0 ? QVariant(c.banco.toInt()) : QVariant(), c.agencia.isValid(),
                         c.agencia.isValid() ? c.agencia : QVariant(), c.contaCorrente.isValid(), c.contaCorrente.isValid() ? c.contaCorrente : QVariant(),
                         c.doccod, EmpresaAtual});
        // The update repeats the "LA" condition, so a count other than one means that the cheque
        // did not change status, and everything is undone.
        if (alterados != 1) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está mais aguardando baixa."));
        const Decimal valor = ValorDecimal(d->valor(2));
        // An ungrouped cheque posts its movement at once, still inside the common transaction.
        // Side, kind and linhasSeparadas keep their defaults, which gives one net line for a
        // received cheque.
        if (!agrupar) {
            TMovimentoCustodia m;
            m.caixa = caixa;
            m.valor = valor;
            m.desconto = c.desconto;
            m.juros = c.juros;
            m.numeroCheque = numero;
            // The status read before the update. Passing the new "CS" would make
            // GerarMovimentoCaixaCustodia return without posting.
            m.statusAntigo = status;
            m.documento = c.doccod;
            m.conta = conta;
            m.centroCusto = centroCusto;
            m.cobranca = cobranca;
            m.pagamento = c.pagamento;
            m.observacao = ValorTexto(d->valor(9));
            GerarMovimentoCaixaCustodia(conexao, m);
        } else if (!cobrancasDistintas ||
                   ValorTexto(ValorInteiro(cobranca) == ValorInteiro(d->valor(5))
                                  ? d->valor(7)
                                  : conexao.valor(QStringLiteral("select tclancx from tc where tccod = :0"), ValorInteiro(cobranca)))
                           .trimmed() == QLatin1String("S")) {
            // With distinct charge types only cheques whose type posts to cash reach this sum. Of
            // cheques of 100, 200 and 300 where the second's type does not post, the group carries
            // 400; the second still goes into custody, but without a link to the movement.
            grupo.valor += valor;
            grupo.desconto += c.desconto;
            grupo.juros += c.juros;
            grupo.observacao += ValorTexto(d->valor(11)) + u',';
            grupo.documentos << c.doccod;
            grupo.statusAntigo = status;
            // with distinct charge types the first posting row represents the group, else the last
            if (!temGrupo || !cobrancasDistintas) {
                grupo.documento = c.doccod;
                grupo.pagamento = c.pagamento;
                grupo.conta = conta;
                grupo.centroCusto = centroCusto;
                grupo.numeroCheque = numero;
                grupo.cobranca = cobranca;
            }
            // Set after the test above, which needs to see false for the first cheque that joins
            // the group.
            temGrupo = true;
        }
        // The history row of the custody, which the reversal later deletes.
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                        " values (:0, :1, 'CS', localtimestamp, :2)"),
                         QVariantList{EmpresaAtual, c.doccod, ParceiroUsuarioLogado});
    }
    // Posted after the loop, when the sums are complete. If no cheque joined the group there is no
    // movement, and the custody is confirmed all the same.
    if (agrupar && temGrupo) GerarMovimentoCaixaCustodia(conexao, grupo);
    transacao.confirmar();
}

QStringList TServicoCustodia::EstornarCustodia(const QList<int> &cheques, bool mesmaData, const QDate &competencia)
{
    QList<TDocumentoEmpresa> daEmpresa;
    for (int c : cheques) daEmpresa << TDocumentoEmpresa{c, EmpresaAtual};
    return EstornarCustodiaPorEmpresa(daEmpresa, mesmaData, competencia);
}

// Runs in two passes. The first checks conditions that refuse the whole list by raising; the
// second handles each cheque in its own transaction and collects a notice for each one it skips.
QStringList TServicoCustodia::EstornarCustodiaPorEmpresa(const QList<TDocumentoEmpresa> &cheques, bool mesmaData, const QDate &competencia)
{
    if (cheques.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um documento."));
    const TConexaoServico conexao(m_banco);
    const int tipoEstorno = TipoMovimentoSigla(conexao, QStringLiteral("EL"));
    if (tipoEstorno < 1) throw Excecao(QStringLiteral("É necessário configurar um tipo de movimentação de caixa com a sigla EL (Estorno)."));
    // A chosen competence date may not precede the day the cheque last changed status: custody on
    // 10/03 refuses 09/03 and accepts 10/03. A document not found passes here and is reported in
    // the second pass.
    if (!mesmaData) {
        for (const TDocumentoEmpresa &cheque : cheques) {
            const int c = cheque.documento;
            const auto d = conexao.abrir(QStringLiteral("select docdsta, cast(doc_notafiscal as varchar(254)) from doc where doccod = :0 and docempparcod = :1"),
                                         QVariantList{c, cheque.empresa});
            if (!d->vazia() && d->valor(0).toDateTime().date() > competencia)
                throw Excecao(QStringLiteral("Não é possivel estornar uma custódia de cheque usando uma data de competência anterior à data de competência "
                                             "da antecipação.\nO Documento ") +
                              ValorTexto(d->valor(1)) + QStringLiteral(" foi antecipado em  ") +
                              d->valor(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral("\ne a data selecionada para competência é ") + competencia.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    QStringList avisos;
    for (const TDocumentoEmpresa &cheque : cheques) {
        const int c = cheque.documento;
        try {
            // Declared inside the loop, so each "continue" below drops only this cheque's
            // transaction and leaves the reversals already confirmed in place.
            TTransacaoServico transacao(conexao, this);
            // the custody movement (when the cheque points at one) and its box, locked before the cheque
            const auto mov = conexao.abrir(QStringLiteral("select cxmvcod, cxmvcxcod, cxmv_d_conc, coalesce(cxdes, '') from doc"
                                                          " join cxmv on cxmvcod = doccxmvcod and cxmvempparcod = docempparcod"
                                                          " left join cx on cxcod = cxmvcxcod where doccod = :0 and docempparcod = :1"),
                                           QVariantList{c, cheque.empresa});
            // 0 means that the cheque points at no movement. The box test and the reversal posting
            // are then skipped, and only the status is restored.
            const int movimento = mov->vazia() ? 0 : ValorInteiro(mov->valor(0));
            const int caixa = movimento > 0 ? ValorInteiro(mov->valor(1)) : 0;
            const QDate dia = mesmaData && movimento > 0 ? mov->valor(2).toDate() : competencia;
            if (movimento > 0) {
                // Caught here and not by the outer handler, so that the notice can name the box
                // and the date of its last closing.
                try {
                    VerificarCaixaFechado(caixa, QDateTime(dia, QTime()), conexao.banco(), cheque.empresa);
                } catch (const TExcecaoCaixaFechado &e) {
                    avisos << QStringLiteral("A Antecipação de custódia de cheque: ") + QString::number(c) +
                                  QStringLiteral("  não pode ser estornada, o caixa ") + QString::number(caixa) + QStringLiteral(" - ") +
                                  ValorTexto(mov->valor(3)) + QStringLiteral(" deste movimento já está fechado.\nDt. de competencia : ") +
                                  dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\nDt. Útltimo Fechamento : ") +
                                  e.DataUltimoFechamento.toString(QStringLiteral("dd/MM/yyyy"));
                    continue;
                }
            }
            // The amount is this cheque's own net value, 1000 - 50 + 20 = 970, so a cheque from a
            // grouped movement reverses only its share. It has to be read before the update below
            // sets discount and interest to 0.
            const auto d = conexao.abrir(QStringLiteral("select docsta, docnum, docv - coalesce(docdescb, 0) + coalesce(docjurosb, 0) from doc"
                                                        " where doccod = :0 and docempparcod = :1 for update"),
                                         QVariantList{c, cheque.empresa});
            if (d->vazia()) {
                avisos << QStringLiteral("Documento %1 não encontrado.").arg(c);
                continue;
            }
            // under the lock: reversed or settled by another workstation meanwhile
            if (ValorTexto(d->valor(0)).trimmed() != QLatin1String("CS")) {
                avisos << QStringLiteral("O Documento: ") + ValorTexto(d->valor(1)) + QStringLiteral(" não está mais em custódia.");
                continue;
            }
            // The newest history status other than "BA", "CS" or blank is the one the cheque
            // returns to; without such a row it returns to "LA".
            QString volta = ValorTexto(conexao.valor(QStringLiteral("select docsdocsta from docs where docsdoccod = :0 and docsdocempparcod = :1"
                                                                    " and trim(docsdocsta) not in ('BA','CS','') order by docsd desc limit 1"),
                                                     QVariantList{c, cheque.empresa}))
                                .trimmed();
            if (volta.isEmpty()) volta = QStringLiteral("LA");
            QVariant novoMovimento;   // no custody movement: the link stays as it was
            if (movimento > 0) {
                // Looked up only when there is a movement to reverse. If the account is missing,
                // the cheque is skipped with a notice and stays in custody.
                const int conta = ValorInteiro(conexao.valor(QStringLiteral("select conta_id from conta where conta_descricao = 'ESTORNO DE CUSTODIA DE CHEQUE'"
                                                                            " and conta_tipo = 'S' order by conta_id limit 1")));
                if (conta < 1) {
                    avisos << QStringLiteral("É necessário configurar uma conta 'ESTORNO DE CUSTODIA DE CHEQUE' ");
                    continue;
                }
                // A debit in the custody's own box, offsetting the credit that the custody posted
                // there.
                TMovimentoCaixaDocumento m;
                m.empresa = EmpresaAtual;
                m.tipoMovimento = tipoEstorno;
                m.numeroDocumento = ValorTexto(d->valor(1));
                m.tipo = QStringLiteral("D");
                m.caixa = caixa;
                m.valor = ValorDecimal(d->valor(2));
                m.conta = conta;
                m.documento = c;
                m.conciliacao = dia;
                m.obs = QStringLiteral("Lançamento de Estorno referente ao movimento ") + QString::number(movimento);
                m.obsHistorico = QStringLiteral("Movimento referente a Estorno no Caixa.");
                novoMovimento = InserirMovimentoCaixaDocumento(conexao, m);
            }
            // Removes all "CS" rows of this cheque, so its history no longer shows a custody.
            conexao.executar(QStringLiteral("delete from docs where docsdocsta = 'CS' and docsdoccod = :0 and docsdocempparcod = :1"),
                             QVariantList{c, cheque.empresa});
            // A null :1 keeps the old link; otherwise the cheque now points at the reversal
            // movement. The number, account, charge type and bank data written by the custody are
            // not put back.
            conexao.executar(QStringLiteral("update doc set docsta = :0, docdbai = null, docjurosb = 0, docdescb = 0,"
                                            " doccxmvcod = coalesce(cast(:1 as integer), doccxmvcod) where doccod = :2 and docempparcod = :3 and docsta = 'CS'"),
                             QVariantList{volta, novoMovimento, c, cheque.empresa});
            transacao.confirmar();
        } catch (const Excecao &e) {
            // A refusal raised for one cheque becomes a notice and the loop goes on with the next;
            // an exception of a type outside Excecao still leaves the method.
            avisos << e.mensagem();
        }
    }
    // Every path that skips a cheque adds a notice, so an empty list means that all were reversed.
    // A cheque listed twice is reported the second time, as it is no longer "CS" by then.
    return avisos;
}
