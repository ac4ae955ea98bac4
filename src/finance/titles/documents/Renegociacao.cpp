/*
 * Replaces open documents (receivable, payable or vale) with new ones whose net total is the same.
 * The free functions work out totals, proposals and refusal texts, an empty text meaning no
 * objection, while TRenegociacao lists, checks and writes in the database for the current company
 * and logged-in user. The usual path is listing, a proposal for each new document, Validar and
 * then Gravar. Validar alone applies the percentage limits, the fields required by charge type and
 * the customer's term, so it has to run before Gravar, which repeats the open-status and net-total
 * checks on locked rows.
 */
#include "finance/titles/documents/Renegociacao.h"

#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/DataTexto.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QVariant ValorRen(const Decimal &d) { return QVariant::fromValue(d); }
QString MoedaRen(const Decimal &d) { return d.paraTextoBR(2); }
const QString kObsCreditoRen = QStringLiteral("LANÇAMENTO EFETUADO NA RENEGOCIAÇÃO");
const QString kObsMovimentoRen = QStringLiteral("Movimento referente a Renegociacao de Titulo.");

// The flag only picks the labels; percentage and limit arrive already worked out by
// VerificarTotaisRenegociacao.
QString FaltaLimite(const TTotaisRenegociacao &t, const Decimal &perc, const Decimal &limite, bool juros)
{
    return QStringLiteral("O percentual total de diferença entre as somas dos documentos está fora do intervalo permitido.\r\n"
                          "Total bruto nas Contas Antigas : ") +
           MoedaRen(t.brutoAntigo) + QStringLiteral("\r\n  Total bruto nas Contas Novas : ") + MoedaRen(t.brutoNovo) +
           (juros ? QStringLiteral("\r\n                  Perc. juros. : ") : QStringLiteral("\r\n                   Perc. desc. : ")) +
           MoedaRen(perc) +
           (juros ? QStringLiteral("\r\n        Perc. juros. permitido : ") : QStringLiteral("\r\n         Perc. desc. permitido : ")) +
           MoedaRen(limite);
}

} // namespace

// A vale also reads "RECEBER", since only the payable side is told apart.
QString TextoLadoRenegociacao(TLadoRenegociacao lado)
{
    return lado == TLadoRenegociacao::Pagar ? QStringLiteral("PAGAR") : QStringLiteral("RECEBER");
}

int ContaRetornoVale(const TConexaoServico &conexao)
{
    // If several accounts carry this description, the lowest conta_id wins.
    // VerificarContaRetornoVale takes zero or less as not configured.
    return ValorInteiro(conexao.valor(QStringLiteral("select conta_id from conta where conta_descricao = 'RETORNO DE VALE' order by conta_id limit 1")));
}

// Net is value plus discount minus interest, gross is the value alone: 95 with a discount of 10
// and interest of 5 gives net 100 and gross 95. The net sums must agree for a save, while the
// gross sums feed the percentage limits.
TTotaisRenegociacao TotaisRenegociacao(TLadoRenegociacao lado, const QList<TDocumentoAntigoRen> &antigos,
                                       const QList<TDocumentoNovoRen> &novos)
{
    TTotaisRenegociacao t;
    for (const auto &a : antigos) {
        t.liquidoAntigo += a.valor + a.desconto - a.juros;
        t.brutoAntigo += a.valor;
    }
    for (const auto &n : novos) {
        Decimal credito;
        // Credit used by a new document counts towards its total and credit granted counts against
        // it. A document of 80 that uses 20 of credit therefore covers 100 of the old debt.
        if (lado == TLadoRenegociacao::Receber) credito = n.baixaCredito - n.lancamentoCredito;
        t.liquidoNovo += n.valor + n.desconto - n.juros + credito;
        t.brutoNovo += n.valor + credito;
    }
    return t;
}

// Suggests the next new document as what is still uncovered: the sums of the old documents less
// those already entered. With 300 in old documents and one new document of 100, it proposes 200.
TDocumentoNovoRen PropostaDocumentoNovo(TLadoRenegociacao lado, const QList<TDocumentoAntigoRen> &antigos,
                                        const QList<TDocumentoNovoRen> &novos)
{
    TDocumentoNovoRen n;
    for (const auto &a : antigos) {
        n.valor += a.valor;
        n.desconto += a.desconto;
        n.juros += a.juros;
    }
    for (const auto &d : novos) {
        n.valor -= d.valor;
        // Mirrors the credit term in TotaisRenegociacao, with the sign reversed because it is
        // being subtracted. From 300, a document of 80 using 20 of credit leaves 300 - 80 - 20 =
        // 200.
        if (lado == TLadoRenegociacao::Receber) n.valor += d.lancamentoCredito - d.baixaCredito;
        n.desconto -= d.desconto;
        n.juros -= d.juros;
    }
    // Each amount stops at zero on its own, so entering too much of one never yields a negative
    // proposal or reduces the others.
    for (Decimal *d : {&n.valor, &n.desconto, &n.juros})
        if (d->negativo()) *d = Decimal();
    return n;
}

// Two tests in a fixed order: the net sums must agree to the cent, and only then is the gross
// difference measured against a limit. The result is the refusal text, or an empty string when
// both pass.
QString VerificarTotaisRenegociacao(const TTotaisRenegociacao &t, const Decimal &limiteJuros, const Decimal &limiteDesconto)
{
    const Decimal liqAntigo = t.liquidoAntigo.arredondado(2), liqNovo = t.liquidoNovo.arredondado(2);
    if (liqNovo != liqAntigo)
        return QStringLiteral("Soma total líquida das parcelas não confere com a soma total líquida dos documentos lançados.\r\n"
                              "Total líquido nas Contas Antigas : ") +
               MoedaRen(liqAntigo) + QStringLiteral("\r\nTotal líquido nas Contas Geradas : ") + MoedaRen(liqNovo) +
               QStringLiteral("\r\nTodo e qualquer valor adicionado ou retirado do documento deve ser discriminado em "
                              "desconto/juros e/ou na baixa/lançamento de crédito.");
    const Decimal brAntigo = t.brutoAntigo.arredondado(2), brNovo = t.brutoNovo.arredondado(2);
    // Leaves before the division below, which a gross total of zero would break.
    if (brAntigo.ehZero() || brNovo == brAntigo) return {};
    const bool juros = brNovo > brAntigo;
    // The difference is a percentage of the old gross. From 1000 to 1050 is 5,00 percent interest,
    // and from 1000 to 970 is 3,00 percent discount; the direction also chooses which limit
    // applies.
    const Decimal perc = ((juros ? brNovo - brAntigo : brAntigo - brNovo) / brAntigo * Decimal(100)).arredondado(2);
    const Decimal limite = (juros ? limiteJuros : limiteDesconto).arredondado(2);
    // A percentage equal to the limit still passes.
    return perc > limite ? FaltaLimite(t, perc, limite, juros) : QString();
}

// Gives an invalid date for blank or unreadable text instead of throwing, so the caller has to
// test isValid().
QDate LerDataDocumentoRen(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression soDigitos(QStringLiteral("^\\d{8}$"));
    // Eight bare digits are read as day, month and year: "05032024" becomes "05/03/2024".
    if (soDigitos.match(t).hasMatch()) t = t.left(2) + u'/' + t.mid(2, 2) + u'/' + t.mid(4);
    // Any other form needs exactly two slashes, so "05/03" is rejected before it reaches the
    // normalisation.
    if (t.count(u'/') != 2) return {};
    return QDate::fromString(NormalizarDataTexto(t), QStringLiteral("dd/MM/yyyy"));
}

// The last allowed day is the issue date plus the term, and that day itself is accepted. Issued on
// 01/03 with a term of 30, a due date of 31/03 passes and 01/04 is refused. A term of 0 leaves the
// issue date as the latest due date.
QString VerificarPrazoMaximoCliente(const QDate &emissao, const QDate &vencimento, int prazo)
{
    const QDate maximo = emissao.addDays(prazo);
    // An invalid issue or due date gives no refusal here; a missing due date is caught earlier in
    // Validar.
    if (!emissao.isValid() || !vencimento.isValid() || vencimento <= maximo) return {};
    return QStringLiteral("A Data de Vencimento informada excede o prazo máximo para esse Cliente.\r\nDt. Emissão...:") +
           emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\nPrazo.........:") + QString::number(prazo) +
           QStringLiteral("\r\nDt. Venc. Máx.:") + maximo.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n");
}

bool LimparNossoNumeroRenegociacao(const TConexaoServico &conexao, int empresa)
{
    // Only "S" turns the clearing on; any other setting keeps the old number.
    return ValorTexto(conexao.valor(QStringLiteral("select conf_esv_docnn from conf where confempparcod = :0"), empresa)).trimmed() == QLatin1String("S");
}

// Prefills a new document with the details of an old one. Amounts aren't filled here, since
// PropostaDocumentoNovo works them out from all the marked documents. If the document isn't found,
// the result comes back without any of these details.
TDocumentoNovoRen CopiaDocumentoAntigo(const TConexaoServico &conexao, int empresa, int documento, QString *aviso)
{
    TDocumentoNovoRen n;
    const auto q = conexao.abrir(QStringLiteral("select docdvenc, docdemi, doctccod, docnum, docbancod, docag, doccc, doc_conta_id, doc_cc_id,"
                                                " doc_cart_codigo, doc_notafiscal, doc_d_competencia, docnn, doc_arq_remessa from doc"
                                                " where doccod = :0 and docempparcod = :1"),
                                 QVariantList{documento, empresa});
    if (q->vazia()) return n;
    const QDate vencimento = q->data(QStringLiteral("docdvenc"));
    n.emissao = q->data(QStringLiteral("docdemi"));
    n.vencimento = vencimento;
    // A due date up to and including 01/01/1900 is replaced by the issue date. The stored date
    // stays in its own variable because the notice has to show both, and aviso may be null when
    // the caller wants no notice.
    if (vencimento.isValid() && vencimento <= QDate(1900, 1, 1)) {
        n.vencimento = n.emissao;
        if (aviso)
            *aviso = QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900.\r\nData Informada:") +
                     vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\nFoi sugerido a Data de Emissão:") +
                     n.emissao.toString(QStringLiteral("dd/MM/yyyy"));
    }
    n.cobranca = q->inteiro(QStringLiteral("doctccod"));
    n.numero = q->texto(QStringLiteral("docnum")).trimmed();
    n.banco = q->inteiro(QStringLiteral("docbancod"));
    n.agencia = q->texto(QStringLiteral("docag")).trimmed();
    n.contaCorrente = q->texto(QStringLiteral("doccc")).trimmed();
    n.conta = q->inteiro(QStringLiteral("doc_conta_id"));
    n.centroCusto = q->inteiro(QStringLiteral("doc_cc_id"));
    n.carteira = q->inteiro(QStringLiteral("doc_cart_codigo"));
    n.notaFiscal = q->texto(QStringLiteral("doc_notafiscal")).trimmed();
    // Left unset when null, so that Gravar falls back to the last marked document's competence and
    // then to the current date.
    if (!q->nulo(QStringLiteral("doc_d_competencia"))) n.competencia = q->data(QStringLiteral("doc_d_competencia"));
    // Both fields are carried over or left out together, so a new document never gets the
    // remittance file of the old one without its number.
    if (!LimparNossoNumeroRenegociacao(conexao, empresa)) {
        n.nossoNumero = q->texto(QStringLiteral("docnn")).trimmed();
        n.arquivoRemessa = q->texto(QStringLiteral("doc_arq_remessa")).trimmed();
    }
    return n;
}

// A single instalment is returned as it stands. Several are joined with a space before each and a
// comma between them, so "1" and "2" give " 1, 2", leading space included. An empty list gives an
// empty text.
QString ParcelaRenegociacaoPagar(const QStringList &parcelas)
{
    if (parcelas.size() == 1) return parcelas.first().trimmed();
    QString texto;
    for (const QString &p : parcelas) texto += u' ' + p.trimmed() + u',';
    texto.chop(1);
    return texto;
}

// Returns the confirmation question with one block for each marked document that has a remittance
// file. An empty result means there is nothing to ask.
QString PerguntaRemessaRenegociacao(const TConexaoServico &conexao, int empresa, const QList<int> &antigos)
{
    const auto q = conexao.abrir(QStringLiteral("select doc_notafiscal, docv, doc_arq_remessa from doc where docempparcod = :0"
                                                " and doccod = any(cast(:1 as integer[])) and trim(coalesce(doc_arq_remessa, '')) <> '' order by doccod"),
                                 QVariantList{empresa, ArrayInteirosSQL(antigos)});
    QString blocos;
    for (q->primeiro(); !q->eof(); q->proximo())
        blocos += QStringLiteral("\r\nNota Fiscal: ") + q->texto(QStringLiteral("doc_notafiscal")).trimmed() + QStringLiteral("\r\nValor: ") +
                  q->decimal(QStringLiteral("docv")).paraTextoBR(2) + QStringLiteral("\r\nRemessa: ") + q->texto(QStringLiteral("doc_arq_remessa")).trimmed() +
                  QStringLiteral("\r\n");
    if (blocos.isEmpty()) return {};
    return QStringLiteral("Alguns títulos marcados para renegociação já foram enviados para o banco através da remessa.\r\n"
                          "A renegociação desses títulos pode causar extravios e/ou cobranças indevidas.\r\n"
                          "Tem certeza que deseja prosseguir com a renegociação?\r\n") +
           blocos;
}

TRenegociacao::TRenegociacao(TLadoRenegociacao lado, TBancoDados *banco) : m_lado(lado), m_conexao(banco) {}

// Statement for the open documents of one side, optionally of a single partner when :1 isn't zero.
// Open means no settlement date and a status outside the closed list, where "AN" counts as closed
// only for receivables. LerAntigos repeats these conditions on the rows it reads, so a change to
// either has to be made in both, or listed documents will be refused on saving.
QString TRenegociacao::SQLDocumentosAbertos() const
{
    const bool receber = m_lado == TLadoRenegociacao::Receber;
    const bool vale = m_lado == TLadoRenegociacao::Vale;
    return QStringLiteral("select doccod, cast('' as char(1)) as check, docempparcod, doctipo, docsta, docnum, doc_notafiscal, docdemi,"
                          " docdlan, docdvenc, docv, docdesc, docjuros, doctccod, tcdes, docdevparcod, pardes, docparc, docobs,"
                          " doc_arq_remessa, doc_conta_id, conta_descricao, doc_cc_id, cc_descricao, doc_cart_codigo, docrcaparcod,"
                          " doc_d_competencia, coalesce(clipz, 0) as clipz, docnn, docobsbol, docbancod, docag, doccc,"
                          " docdescb, docjurosb, doccxmvcod, docdonocxcod, docdonousuparcod, docdonodt, doccarcod,"
                          " cast(substr(docobs, 1, 254) as varchar(254)) as docobs_lista"
                          " from doc join tc on doctccod = tccod join par on docdevparcod = parcod"
                          " left join centro_custo on doc_cc_id = cc_id left join conta on doc_conta_id = conta_id"
                          " left join cli on cliparcod = docdevparcod"
                          " where doctipo in ") +
           (vale ? QStringLiteral("('CRV') and tctdoc = 'VL'") : receber ? QStringLiteral("('CRC','CRO')") : QStringLiteral("('CPF','CPO')")) +
           QStringLiteral(" and docdbai is null and docsta not in ") +
           (receber ? QStringLiteral("('RN','BA','EX','AN')") : QStringLiteral("('RN','BA','EX')")) +
           QStringLiteral(" and docempparcod = :0 and (:1 = 0 or docdevparcod = :2) order by docdvenc, doccod");
}

QString TRenegociacao::SQLDocumentosAbertos(const TFiltroRenegociacao &f, QVariantList &valores) const
{
    QString sql = SQLDocumentosAbertos();
    // Cuts the partner condition and the ordering off the base text by length. This literal must
    // stay identical to the tail of the statement above, otherwise the cut falls in the wrong
    // place.
    sql.chop(QStringLiteral(" and (:1 = 0 or docdevparcod = :2) order by docdvenc, doccod").size());
    valores = {EmpresaAtual};
    // Appends a value and returns the placeholder for its position. With the company already at
    // :0, the first value added becomes ":1". Text and list stay in step because the number comes
    // from the list's own size, so every filter value should go through here.
    const auto valor = [&valores](const QVariant &v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    // Adds a "contains" condition, or nothing when the text is blank. Backslashes are escaped
    // first; done later, that step would double the ones put before % and _. A search for "10%"
    // becomes "%10\%%" and finds the percent sign literally.
    const auto contem = [&](const QString &coluna, const QString &texto, bool maiusculas = false) {
        if (texto.trimmed().isEmpty()) return;
        const QString padrao = u'%' + QString(maiusculas ? texto.trimmed().toUpper() : texto.trimmed()).replace(u'\\', QStringLiteral("\\\\"))
                                          .replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_")) + u'%';
        sql += QStringLiteral(" and ") + (maiusculas ? QStringLiteral("upper(") + coluna + u')' : QStringLiteral("coalesce(") + coluna + QStringLiteral(", '')")) +
               QStringLiteral(" like ") + valor(padrao);
    };
    // Applied only when both dates are valid. The cast to date drops the time of day, so documents
    // from any hour of the final day are included.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid())
        sql += QStringLiteral(" and cast(") + (f.tipoData == 1 ? QStringLiteral("docdvenc") : QStringLiteral("docdlan")) + QStringLiteral(" as date) between ") +
               valor(f.de) + QStringLiteral(" and ") + valor(f.ate);
    if (f.parceiro > 0) sql += QStringLiteral(" and docdevparcod = ") + valor(f.parceiro);
    if (f.cobranca > 0) sql += QStringLiteral(" and doctccod = ") + valor(f.cobranca);
    contem(QStringLiteral("docnum"), f.documento);
    contem(QStringLiteral("doc_notafiscal"), f.notaFiscal);
    contem(QStringLiteral("docnn"), f.nossoNumero);
    // For a vale the typed text is matched against part of the amount. "1.234,5" loses its dots
    // and has the comma turned into a point, giving "%1234.5%", which finds 1234.50. Other cases
    // compare whole amounts rounded to cents.
    if (f.comValor && m_lado == TLadoRenegociacao::Vale && !f.valorTexto.trimmed().isEmpty())
        sql += QStringLiteral(" and cast(docv as varchar(40)) like ") + valor(u'%' + QString(f.valorTexto.trimmed()).remove(u'.').replace(u',', u'.') + u'%');
    else if (f.comValor)
        sql += QStringLiteral(" and round(docv, 2) = round(cast(") + valor(QVariant::fromValue(f.valor)) + QStringLiteral(" as numeric), 2)");
    contem(QStringLiteral("docobs"), f.obs, true);
    contem(QStringLiteral("docobsbol"), f.obsBoleto, true);
    // The caller passes an index, not a column name, and an index outside the list falls back to
    // the due date. The doccod added at the end settles ties, so equal keys keep a fixed order.
    static const QStringList ordens{QStringLiteral("cast(docdvenc as date)"), QStringLiteral("pardes"), QStringLiteral("docv"),
                                    QStringLiteral("doc_notafiscal"), QStringLiteral("docnum")};
    sql += QStringLiteral(" order by ") + ordens.value(f.ordem, ordens.first()) + (f.crescente ? QString() : QStringLiteral(" desc")) +
           QStringLiteral(", doccod");
    return sql;
}

// Reads the marked documents again and throws unless each one exists and is still open on this
// side. Validar calls it without a lock; Gravar passes travar inside its transaction, so the rows
// can't change between this check and the commit. The charge type comes from a sub-select rather
// than a join, which keeps the lock on doc rows only.
QList<TDocumentoAntigoRen> TRenegociacao::LerAntigos(const QList<int> &codigos, bool travar) const
{
    const bool receber = m_lado == TLadoRenegociacao::Receber;
    const bool vale = m_lado == TLadoRenegociacao::Vale;
    const auto q = m_conexao.abrir(
        QStringLiteral("select doccod, docsta, docdbai, doctipo, docv, docdesc, docjuros,"
                       " coalesce((select tctdoc from tc where tccod = doctccod), '') as tctdoc from doc"
                       " where docempparcod = :0 and doccod = any(cast(:1 as integer[])) order by doccod") +
            (travar ? QStringLiteral(" for update") : QString()),
        QVariantList{EmpresaAtual, ArrayInteirosSQL(codigos)});
    QList<TDocumentoAntigoRen> lidos;
    const QStringList fechados = receber ? QStringList{QStringLiteral("RN"), QStringLiteral("BA"), QStringLiteral("EX"), QStringLiteral("AN")}
                                         : QStringList{QStringLiteral("RN"), QStringLiteral("BA"), QStringLiteral("EX")};
    const QStringList tipos = vale      ? QStringList{QStringLiteral("CRV")}
                              : receber ? QStringList{QStringLiteral("CRC"), QStringLiteral("CRO")}
                                        : QStringList{QStringLiteral("CPF"), QStringLiteral("CPO")};
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int codigo = q->inteiro(QStringLiteral("doccod"));
        // One failing document stops the whole set, because the totals would no longer match what
        // the user marked.
        if (fechados.contains(q->texto(QStringLiteral("docsta")).trimmed()) || !q->nulo(QStringLiteral("docdbai")) ||
            !tipos.contains(q->texto(QStringLiteral("doctipo")).trimmed()) ||
            (vale && q->texto(QStringLiteral("tctdoc")).trimmed() != QLatin1String("VL")))
            throw Excecao(QStringLiteral("O Documento: %1 não está mais em aberto. Selecione os documentos novamente.").arg(codigo));
        lidos << TDocumentoAntigoRen{codigo, q->decimal(QStringLiteral("docv")), q->decimal(QStringLiteral("docdesc")),
                                     q->decimal(QStringLiteral("docjuros"))};
    }
    // Compared with the distinct codes, since the query returns a row once even when its code was
    // passed twice: 7, 7 and 9 expect two rows.
    if (lidos.size() != QSet<int>(codigos.cbegin(), codigos.cend()).size())
        throw Excecao(QStringLiteral("Um dos documentos marcados não existe mais. Selecione os documentos novamente."));
    return lidos;
}

// Checks the whole request without writing anything and throws at the first problem, so the order
// of the tests decides which message the user sees. Fields of the new documents come first, then
// the empty lists, then the totals and last the customer's term.
void TRenegociacao::Validar(const QList<int> &antigosCodigos, const QList<TDocumentoNovoRen> &novos) const
{
    const bool vale = m_lado == TLadoRenegociacao::Vale;
    for (const auto &n : novos) {
        // no new document is written without a due date; a vale's replacement needs its charge
        // type too, and its account after the number
        if (!n.vencimento.isValid()) throw Excecao(QStringLiteral("Informe a data de vencimento."));
        if (vale && n.cobranca <= 0) throw Excecao(QStringLiteral("Informe o Tipo de Cobrança."));
        // An unknown charge type gives an empty text here, so none of the number or bank
        // requirements below apply to it.
        const QString tipoDoc = m_conexao.valor(QStringLiteral("select tctdoc from tc where tccod=:0"), n.cobranca).toString().trimmed();
        if (QStringList{QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("NP"), QStringLiteral("BO")}.contains(tipoDoc) &&
            n.numero.trimmed().isEmpty())
            throw Excecao(QStringLiteral("Informe o Documento."));
        if (vale && n.conta <= 0) throw Excecao(QStringLiteral("Informe a Conta."));
        if (tipoDoc == QLatin1String("CH")) {
            if (n.banco <= 0) throw Excecao(QStringLiteral("Informe o Banco."));
            if (n.agencia.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe a Agência."));
            if (n.contaCorrente.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe a Conta Corrente."));
        }
    }
    if (antigosCodigos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    if (novos.isEmpty()) throw Excecao(QStringLiteral("Informe ao menos um documento."));
    const auto antigos = LerAntigos(antigosCodigos, false);
    const auto totais = TotaisRenegociacao(m_lado, antigos, novos);
    // Marked documents whose net values add up to zero leave nothing to renegotiate and get the
    // same message as an empty selection.
    if (totais.liquidoAntigo.ehZero()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    if (m_lado == TLadoRenegociacao::Vale) {
        // a vale is replaced by exactly what it was worth; its money returns on its own account
        if (totais.liquidoAntigo.arredondado(2) != totais.liquidoNovo.arredondado(2))
            throw Excecao(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."));
        VerificarContaRetornoVale(novos);
        return;
    }
    // The limits belong to the logged-in user. Without a row in usu both stay at zero, and then
    // any gross difference that rounds to 0,01 percent or more is refused.
    const auto limites = m_conexao.abrir(QStringLiteral("select coalesce(usu_ren_ef_juros, 0) as juros, coalesce(usu_ren_ef_desc, 0) as descv"
                                                        " from usu where usufunparcod = :0 limit 1"),
                                         ParceiroUsuarioLogado);
    Decimal limiteJuros, limiteDesconto;
    if (!limites->vazia()) {
        limiteJuros = limites->decimal(QStringLiteral("juros"));
        limiteDesconto = limites->decimal(QStringLiteral("descv"));
    }
    const QString recusa = VerificarTotaisRenegociacao(totais, limiteJuros, limiteDesconto);
    if (!recusa.isEmpty()) throw Excecao(recusa);
    // The term concerns receivables only, and users holding this privilege skip it. Vales have
    // already returned above.
    if (m_lado == TLadoRenegociacao::Receber && !ModeloPrivAcaoUsuario::PermitirRenegociarContasReceberAcimaPrazoMaximoCliente()) {
        // The first marked document stands for the whole set, so the term is that of its customer.
        const int parceiro = ValorInteiro(m_conexao.valor(QStringLiteral("select docdevparcod from doc where doccod = :0"), antigosCodigos.first()));
        const int prazo = ValorInteiro(m_conexao.valor(QStringLiteral("select coalesce(clipz, 0) from cli where cliparcod = :0"), parceiro));
        for (const auto &n : novos) {
            const QString prazoRecusa = VerificarPrazoMaximoCliente(n.emissao, n.vencimento, prazo);
            if (!prazoRecusa.isEmpty()) throw Excecao(prazoRecusa);
        }
    }
}

// The account matters only for charge types that both settle the document and post to cash,
// because only those make Gravar write a cash movement on it. Gravar calls this before its
// transaction starts, so a missing account is reported before anything is written.
void TRenegociacao::VerificarContaRetornoVale(const QList<TDocumentoNovoRen> &novos) const
{
    for (const auto &n : novos)
        if (ValorTexto(m_conexao.valor(QStringLiteral("select case when tcbaidoc = 'S' and tclancx = 'S' then 'S' else 'N' end from tc where tccod = :0"),
                                       n.cobranca)) == QLatin1String("S") &&
            ContaRetornoVale(m_conexao) <= 0)
            throw Excecao(QStringLiteral("É necessário configurar uma conta 'RETORNO DE VALE'"));
}

// Writes the renegotiation in one transaction and returns the codes of the new documents in the
// order of novos. It needs at least one old code, since the last one supplies the defaults. The
// list of new documents is taken by value because credits are zeroed in it; caixa may be zero as
// long as no new document posts to cash.
QList<int> TRenegociacao::Gravar(const QList<int> &antigosCodigos, QList<TDocumentoNovoRen> novos, int caixa)
{
    // vales are receivables without customer credit
    const bool vale = m_lado == TLadoRenegociacao::Vale;
    const bool receber = m_lado != TLadoRenegociacao::Pagar;
    if (vale) VerificarContaRetornoVale(novos);
    for (const auto &n : novos) {
        if (!n.vencimento.isValid()) throw Excecao(QStringLiteral("Informe a data de vencimento."));
        if (n.valor <= Decimal(0)) throw Excecao(QStringLiteral("Não é possivel realizar um lançamento com valor R$0,00."));
        // Receivables and vales need an account, while a payable without one is stored with null.
        if (receber && n.conta <= 0) throw Excecao(QStringLiteral("Selecione uma conta para o documento renegociado."));
    }
    // Only receivables move customer credit. Clearing the amounts here keeps them out of both the
    // inserted rows and the credit step further down.
    if (m_lado != TLadoRenegociacao::Receber)
        for (auto &n : novos) n.lancamentoCredito = n.baixaCredito = Decimal();

    TTransacaoServico transacao(m_conexao, this);
    // The cash row is locked before its last closing is read, so another transaction that locks
    // the same row has to wait until this one ends and can't slip in between the check and the
    // commit.
    if (caixa > 0) m_conexao.abrir(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), caixa);
    if (caixa > 0 && DataBloqueadaPorFechamento(UltimoFechamentoCaixa(caixa, m_conexao.banco()), m_conexao.dataHoraServidor().date()))
        throw Excecao(QStringLiteral("Data de Lançamento não permitida. Caixa fechado."));
    // the old documents under lock, read again: one no longer open refuses the whole save
    const auto antigos = LerAntigos(antigosCodigos, true);
    const auto totais = TotaisRenegociacao(m_lado, antigos, novos);
    // Compares the net sums again on the locked rows, as amounts may have changed since Validar.
    // VerificarTotaisRenegociacao is used here only for its message: with differing net sums it
    // returns at its first test and never reaches the two limits.
    if (totais.liquidoAntigo.arredondado(2) != totais.liquidoNovo.arredondado(2))
        throw Excecao(vale ? QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos.")
                           : VerificarTotaisRenegociacao(totais, Decimal(100000), Decimal(100000)));
    // One moment serves the whole save. The old documents' "RN" rows and the new documents' "LA"
    // rows must share it, because the history statements recognise a step by an exactly equal
    // timestamp.
    const QDateTime t = m_conexao.dataHoraServidor();
    const int empresa = EmpresaAtual;
    // "Last" follows the order of the list passed in, not the highest code. This row supplies the
    // partner and the defaults for the new documents.
    const auto ultimo = m_conexao.abrir(QStringLiteral("select docdevparcod, docdemi, docobs, doc_conta_id, doc_cc_id, doc_notafiscal,"
                                                       " docrcaparcod, doctipo, doc_cart_codigo, doc_d_competencia from doc where doccod = :0"),
                                        antigosCodigos.last());
    // what a new document leaves empty comes from the old ones: portfolio and competence of the
    // last marked one (the first portfolio when it had none), and on the payable side the
    // instalment text of all of them
    const int carteiraAntiga = ultimo->inteiro(QStringLiteral("doc_cart_codigo")) > 0
                                   ? ultimo->inteiro(QStringLiteral("doc_cart_codigo"))
                                   : ValorInteiro(m_conexao.valor(QStringLiteral("select cartcod from carteiras order by cartcod limit 1")));
    const QVariant competenciaAntiga = ultimo->valor(QStringLiteral("doc_d_competencia"));
    QString parcelaPagar;
    // Blank instalment texts are skipped so that the joined text has no empty places between
    // commas.
    if (m_lado == TLadoRenegociacao::Pagar) {
        QStringList parcelas;
        const auto p = m_conexao.abrir(QStringLiteral("select coalesce(docparc, '') as docparc from doc where doccod = any(cast(:0 as integer[])) order by doccod"),
                                       ArrayInteirosSQL(antigosCodigos));
        for (p->primeiro(); !p->eof(); p->proximo())
            if (!p->texto(QStringLiteral("docparc")).trimmed().isEmpty()) parcelas << p->texto(QStringLiteral("docparc")).trimmed();
        parcelaPagar = ParcelaRenegociacaoPagar(parcelas);
    }
    const QString arrayAntigos = ArrayInteirosSQL(antigosCodigos);

    // Sets the status that takes the old documents out of the open listing and makes LerAntigos
    // refuse them in any later save.
    m_conexao.executar(QStringLiteral("update doc set docsta = 'RN', docdsta = :0 where doccod = any(cast(:1 as integer[]))"),
                       QVariantList{t, arrayAntigos});
    // The unnest writes one history row per old code in a single statement.
    m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                      " select :0, c, 'RN', :1, :2 from unnest(cast(:3 as integer[])) c"),
                       QVariantList{empresa, t, ParceiroUsuarioLogado, arrayAntigos});

    // Looked up at the first document that posts to cash and reused for the rest; -1 means not
    // read yet.
    int tipoMovimento = -1;
    QList<int> codigos;
    // Advances only for receivables and vales that come without an instalment text of their own:
    // blank, "A", blank are numbered 1, A, 2.
    int numeroParcela = 0;
    for (auto &n : novos) {
        // The code is drawn before the insert because the credit entry, the cash movement, the
        // history and the instalment links all refer to it.
        const int doccod = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval('seq_doc')")));
        codigos << doccod;
        const auto tc = m_conexao.abrir(QStringLiteral("select coalesce(tcbaidoc,'N') as baixa, coalesce(tccancdoc,'N') as cancela,"
                                                       " coalesce(tclancx,'N') as lanca from tc where tccod = :0"),
                                        n.cobranca);
        // Settling takes precedence over cancelling, and posting to cash counts only together with
        // settling. A charge type with tclancx "S" but tcbaidoc "N" creates an ordinary "LA"
        // document, or "EX" if it cancels, and no movement.
        const bool baixa = !tc->vazia() && tc->texto(QStringLiteral("baixa")).trimmed() == QLatin1String("S");
        const bool cancela = !baixa && !tc->vazia() && tc->texto(QStringLiteral("cancela")).trimmed() == QLatin1String("S");
        const bool lanca = baixa && tc->texto(QStringLiteral("lanca")).trimmed() == QLatin1String("S");
        const QString status = baixa ? QStringLiteral("BA") : cancela ? QStringLiteral("EX") : QStringLiteral("LA");
        const QString obs = n.obs.trimmed().isEmpty() ? ultimo->texto(QStringLiteral("docobs")) : n.obs;
        // Receivables and vales are stored with the discount added back and the interest taken
        // off: 95 with 10 and 5 is written as 100. Payables keep the value as entered. The cash
        // movement below uses this same figure.
        const Decimal valor = receber ? n.valor + n.desconto - n.juros : n.valor;
        const int parceiro = ultimo->inteiro(QStringLiteral("docdevparcod"));
        const QString parcela = !n.parcela.isEmpty() ? n.parcela : receber ? QString::number(++numeroParcela) : parcelaPagar;
        // Fills both the payment and the settlement date. For a document that isn't settled it is
        // a null of date-time type, and the null settlement date is part of what lists it as open.
        const QVariant pago = baixa ? QVariant(t) : QVariant(QMetaType(QMetaType::QDateTime));
        // Values are matched by position with :0 to :37, and two literal zeros for docdescb and
        // docjurosb sit between :20 and :21. A new column therefore has to go into the column
        // list, the placeholders and the value list at the same place. Portfolio and competence
        // try the new document first and then the old one; competence ends at the current date and
        // portfolio at null.
        m_conexao.executar(
            QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, docdesc, docjuros, doctccod, docnum,"
                           " docbancod, docag, doccc, docdlan, docdevparcod, docdpag, docdbai, docdsta, docdvenco, docfunparcod,"
                           " docrcaparcod, docdescb, docjurosb, doc_cart_codigo, doc_d_competencia, doc_notafiscal, doc_conta_id,"
                           " doc_cc_id, doclanccredcli, docbaicredcli, docobs, docdemi, docparc, docdonocxcod, docdonousuparcod,"
                           " docdonodt, docrenparcod, docnn, doc_arq_remessa, docobsbol) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10,"
                           " :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, 0, 0, :21, :22, :23, :24, :25, :26, :27, :28, :29, :30, :31, :32,"
                           " :33, :34, :35, :36, :37)"),
            QVariantList{empresa, doccod, vale ? QStringLiteral("CRV") : receber ? QStringLiteral("CRC") : QStringLiteral("CPF"), status, n.vencimento, ValorRen(valor),
                         ValorRen(n.desconto), ValorRen(n.juros), n.cobranca, n.numero, n.banco > 0 ? QVariant(n.banco) : QVariant(),
                         n.agencia, n.contaCorrente, t, parceiro, pago, pago, t, n.vencimento, ParceiroUsuarioLogado,
                         ultimo->valor(QStringLiteral("docrcaparcod")),
                         n.carteira > 0 ? QVariant(n.carteira) : carteiraAntiga > 0 ? QVariant(carteiraAntiga) : QVariant(),
                         n.competencia.isValid() ? QVariant(n.competencia) : !competenciaAntiga.isNull() ? competenciaAntiga : QVariant(t.date()),
                         n.notaFiscal.isEmpty() ? ultimo->valor(QStringLiteral("doc_notafiscal")) : QVariant(n.notaFiscal),
                         n.conta > 0 ? QVariant(n.conta) : QVariant(), n.centroCusto > 0 ? QVariant(n.centroCusto) : QVariant(),
                         ValorRen(n.lancamentoCredito), ValorRen(n.baixaCredito), obs,
                         n.emissao.isValid() ? QVariant(n.emissao) : ultimo->valor(QStringLiteral("docdemi")), parcela, caixa,
                         ParceiroUsuarioLogado, t, ParceiroUsuarioLogado, n.nossoNumero.isEmpty() ? QVariant() : QVariant(n.nossoNumero),
                         n.arquivoRemessa.isEmpty() ? QVariant() : QVariant(n.arquivoRemessa), n.obsBoleto.isEmpty() ? QVariant() : QVariant(n.obsBoleto)});
        // customer credit (receivable side only: zeroed above on the payable side)
        for (const auto &[quantia, tipo] : {std::pair{n.lancamentoCredito, QStringLiteral("C")}, std::pair{n.baixaCredito, QStringLiteral("D")}}) {
            // The granted amount is handled before the used one, so credit given by a document can
            // cover what the same document uses. With a balance of 20, granting 30 and using 50
            // ends at zero and passes.
            if (quantia <= Decimal(0)) continue;
            const int linhas = m_conexao.executar(tipo == QLatin1String("C") ? QStringLiteral("update cli set clicred = coalesce(clicred, 0) + :0 where cliparcod = :1")
                                                                              : QStringLiteral("update cli set clicred = coalesce(clicred, 0) - :0 where cliparcod = :1"),
                                                  QVariantList{ValorRen(quantia), parceiro});
            // No row updated means the partner has no customer record. Throwing here keeps the
            // credit entry from being written without a balance behind it.
            if (linhas == 0) throw Excecao(QStringLiteral("O parceiro %1 não é cliente: não há crédito a movimentar.").arg(parceiro));
            // The balance is read after the update, so it already includes this debit, and the
            // updated row stays locked against other saves. A balance of 50 less 80 reads -30 and
            // is refused.
            if (tipo == QLatin1String("D") &&
                ValorDecimal(m_conexao.valor(QStringLiteral("select clicred from cli where cliparcod = :0"), parceiro)) < Decimal(0))
                throw Excecao(QStringLiteral("Crédito insuficiente para esse cliente. "));
            // The amount is written as positive, and the type "C" or "D" gives its direction.
            m_conexao.executar(QStringLiteral("insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, clicredfunparcod,"
                                              " clicredtipo, clicredobs, clicreddoccod) values (nextval('seq_clicred'), :0, :1, :2, :3, :4, :5, :6)"),
                               QVariantList{parceiro, ValorRen(quantia), t, ParceiroUsuarioLogado, tipo, kObsCreditoRen, doccod});
        }
        // the movement of a document that settles and posts to cash
        if (lanca) {
            // The cash register is required only once a document really posts. The exception
            // leaves before confirmar, so the rows written so far are not committed.
            if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
            if (tipoMovimento < 0)
                tipoMovimento = ValorInteiro(m_conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'RN' limit 1")));
            const int mov = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval('seq_cxmv')")));
            // Receivables and vales enter as "C" and payables as "D". A vale's movement uses the
            // return account and points to the new document; the others take the account of the
            // last old document and point to that one. The cost centre comes from the last old
            // document in every case.
            m_conexao.executar(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc,"
                                              " cxmvv, cxmvfunparcod, cxmvdsis, cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc)"
                                              " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, 'B', :10, :11, :12, :13)"),
                               QVariantList{empresa, mov, tipoMovimento, n.numero, receber ? QStringLiteral("C") : QStringLiteral("D"), caixa, t,
                                            ValorRen(valor), ParceiroUsuarioLogado, t,
                                            vale ? QVariant(ContaRetornoVale(m_conexao)) : ultimo->valor(QStringLiteral("doc_conta_id")),
                                            ultimo->valor(QStringLiteral("doc_cc_id")), vale ? doccod : antigosCodigos.last(), t});
            m_conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs,"
                                              " cxmvsparcod) values (:0, :1, 'B', :2, :3, :4, :5)"),
                               QVariantList{empresa, mov, t, t, kObsMovimentoRen, ParceiroUsuarioLogado});
            // The link back to the movement needs an update, because the document was inserted
            // before the movement had a code.
            m_conexao.executar(QStringLiteral("update doc set doccxmvcod = :0 where doccod = :1"), QVariantList{mov, doccod});
        }
        // history: "LA" first, then the status it was born in
        m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'LA', :2, :3)"),
                           QVariantList{empresa, doccod, t, ParceiroUsuarioLogado});
        // Carries the same moment as the "LA" row, so time alone can't order the two. SQLDepois
        // relies on its rule of sorting "LA" last to show this status.
        if (status != QLatin1String("LA"))
            m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, :2, :3, :4)"),
                               QVariantList{empresa, doccod, status, t, ParceiroUsuarioLogado});
        // linked to every instalment of the old documents
        m_conexao.executar(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod)"
                                          " select distinct cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cast(:0 as integer) from cde"
                                          " where cdedoccod = any(cast(:1 as integer[])) and cdecprpgcprempparcod = :2"),
                           QVariantList{doccod, arrayAntigos, empresa});
    }
    // The only commit in the method: an exception anywhere above leaves without reaching it, so
    // old documents are never marked "RN" without their replacements.
    transacao.confirmar();
    return codigos;
}
