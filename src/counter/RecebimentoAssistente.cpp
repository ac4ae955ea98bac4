/*
 * Drives the receipt of one invoice: loads its totals and open instalments, takes payment
 * documents one at a time and settles once they cover what is marked. CarregarRecebimento must run
 * first, since it sets the invoice and company that the later steps use. Each confirmed document
 * either leaves a remainder, which becomes the next proposal, or triggers the settlement and a
 * reload. The instalment and document lists live in Desdobramento and are walked by cursor, so
 * most steps reposition the cursor before reading or deleting.
 */
#include "counter/RecebimentoAssistente.h"

#include "framework/db/ConsultasSQL.h"

// The comparison is exact after trimming, so padding from the database does not matter but upper
// and lower case do.
bool EhDocumentoCartao(const QString &tctdoc)
{
    const QString t = tctdoc.trimmed();
    return t == QLatin1String("CCR") || t == QLatin1String("CDB");
}

void TRecebimentoAssistente::CarregarRecebimento(int notaFiscal, int empresa)
{
    m_nota = notaFiscal;
    m_empresa = empresa;
    m_total = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(cprvt), 0) from cpr where cprnfcod = :0 and cprempparcod = :1"),
                                           {notaFiscal, empresa}));
    // The documents are picked with "in" rather than joined, so one linked to several instalments
    // is summed once: a document of 100 covering two instalments counts 100, not 200.
    m_pago = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(d.docv), 0) from doc d where (d.doccod, d.docempparcod) in "
                                                         "(select e.cdedoccod, e.cdecprpgcprempparcod from cde e join cpr c on c.cprcod = e.cdecprpgcprcod "
                                                         "and c.cprempparcod = e.cdecprpgcprempparcod where c.cprnfcod = :0 and c.cprempparcod = :1)"),
                                          {notaFiscal, empresa}));
    Proposta = {};
    TDocumentoMarcado nota;
    nota.tipo = QStringLiteral("NF");
    nota.empresa = empresa;
    nota.codigo = notaFiscal;
    nota.numero = ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), notaFiscal));
    // Without an open instalment the list is closed and the method ends here, leaving an empty
    // proposal and Aberto() false; the totals above are still set.
    if (!ExisteRegistro(QStringLiteral("select 1 from cpr c join cprpg p on p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod "
                                       "where c.cprnfcod = :0 and c.cprempparcod = :1 and p.cprpgsta = 'A'"),
                        {notaFiscal, empresa})) {
        Desdobramento.Parcelas.Q.fechar();
        return;
    }
    Desdobramento.Carregar(OrigemNotaFiscal, {nota});
    TDataSet &p = Desdobramento.Parcelas.Q;
    // MarcarDesmarcar works on the current row, so the cursor must be on the first one before the
    // call. It is put back there afterwards because the proposal is read from the current row.
    p.primeiro();
    Desdobramento.MarcarDesmarcar();
    p.primeiro();
    Proposta.vencimento = p.campo(QStringLiteral("cprpgdvenc")).valor().toDate();
    Proposta.cobranca = p.campo(QStringLiteral("cprpgtccod")).inteiro();
    Proposta.banco = p.campo(QStringLiteral("cprpgbancod")).inteiro();
    Proposta.valor = p.campo(QStringLiteral("cprpgv")).decimal();
}

bool TRecebimentoAssistente::Aberto() const { return Desdobramento.Carregado() && !Desdobramento.Parcelas.Q.vazio(); }

Decimal TRecebimentoAssistente::TotalDocumentos() const
{
    Decimal t;
    if (!Desdobramento.Documentos.ativo()) return t;
    // Walking the rows moves the cursor, hence the cast in a const method. The cursor ends past
    // the last document, so a caller that needs a given row must position again.
    TDataSet &d = const_cast<TDataSet &>(Desdobramento.Documentos);
    for (d.primeiro(); !d.eof(); d.proximo()) t += d.campo(QStringLiteral("docv")).decimal();
    return t;
}

void TRecebimentoAssistente::ValidarPagamento(int caixa, const TDocumentoRecebimento &d)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    if (d.cobranca <= 0) throw Excecao(QStringLiteral("Informe o Tipo de Cobrança."));
    if (!d.vencimento.isValid()) throw Excecao(QStringLiteral("Informe a Data de Vencimento da Cobrança."));
    // Written as "not greater than zero", so both 0 and negative values are refused.
    if (!(d.valor > Decimal(0))) throw Excecao(QStringLiteral("O valor da parcela deve ser maior que zero."));
}

void TRecebimentoAssistente::ProporResto()
{
    TDataSet &p = Desdobramento.Parcelas.Q;
    p.primeiro();
    Proposta = {};
    // With 300 marked and 120 typed the next proposal is 180. The charge type stays 0 after the
    // reset, and ValidarPagamento refuses that until one is chosen.
    Proposta.valor = TotalMarcado() - TotalDocumentos();
    Proposta.vencimento = p.campo(QStringLiteral("cprpgdvenc")).valor().toDate();
    Proposta.banco = p.campo(QStringLiteral("cprpgbancod")).inteiro();
}

// Returns false while documents are still needed and true after the settlement. Each refusal is
// raised as an exception, and the checks come before the document list is touched.
bool TRecebimentoAssistente::ConfirmarPagamento(int caixa, const TDocumentoRecebimento &d)
{
    ValidarPagamento(caixa, d);
    if (!Aberto()) throw Excecao(QStringLiteral("Não há parcelas a efetivar."));
    if (Desdobramento.QuantidadeMarcadas() == 0) throw Excecao(QStringLiteral("Selecione pelo menos uma parcela."));
    // the document takes its defaults from a marked instalment
    TDataSet &parcelas = Desdobramento.Parcelas.Q;
    // Stops on the first row marked "X"; one exists because the count of marked rows was checked
    // just above.
    for (parcelas.primeiro(); !parcelas.eof() && parcelas.campo(QStringLiteral("check")).texto().trimmed() != QLatin1String("X");) parcelas.proximo();
    TDataSet &doc = Desdobramento.Documentos;
    const int antes = Desdobramento.QuantidadeDocumentos();
    const auto definir = [&doc](const char *nome, const QVariant &v) { doc.campo(QLatin1String(nome)).definirValor(v); };
    try {
        Desdobramento.NovoDocumento();
        definir("doctccod", d.cobranca);
        // The charge type's own step runs before the remaining fields are filled, so the values
        // typed by the user are written last and stand.
        Desdobramento.SairCobranca();
        definir("docdvenc", d.vencimento);
        definir("doc_d_competencia", d.vencimento);
        definir("docv", QVariant::fromValue(d.valor));
        // A bank code of 0 means none and is stored as null.
        definir("docbancod", d.banco > 0 ? QVariant(d.banco) : QVariant());
        definir("docag", d.agencia);
        definir("doccc", d.conta);
        definir("docnum", d.numero);
        doc.gravar();
    } catch (...) {
        // the document refused leaves the list as it was
        if (doc.editando()) doc.cancelar();
        // The count taken before tells whether the new row had already entered the list: a row
        // still being edited is only cancelled, one already added is deleted.
        if (Desdobramento.QuantidadeDocumentos() > antes) doc.excluir();
        throw;
    }
    // Documents that equal or exceed the marked total go on to the settlement; only a shortfall
    // ends here.
    if (TotalMarcado() > TotalDocumentos()) {
        ProporResto();
        return false;
    }
    // the invoice's loading, else its order's own counter loading
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(nullif(n.nfcarcod, 0), p.pvcarcod, 0) from nf n "
                                                                         "left join pv p on p.pvcod = n.nfpvcod and p.pvempparcod = n.nfempparcod "
                                                                         "where n.nfcod = :0"),
                                                          m_nota));
    try {
        Desdobramento.Efetivar(caixa, carregamento);
    } catch (...) {
        // The document just typed is the last row, and TotalDocumentos has moved the cursor, so it
        // is repositioned before deleting. Documents confirmed earlier stay in the list.
        doc.ultimo();
        doc.excluir();
        ProporResto();
        throw;
    }
    // Reads the totals and open instalments again, so any instalment still open is proposed next.
    CarregarRecebimento(m_nota, m_empresa);
    return true;
}

void TRecebimentoAssistente::VerificarExclusaoDocumento(int linha)
{
    TDataSet &doc = Desdobramento.Documentos;
    if (!doc.ativo() || linha < 0 || linha >= doc.quantidadeRegistros()) return;
    doc.irParaPosicao(linha);
    if (EhDocumentoCartao(ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), doc.campo(QStringLiteral("doctccod")).inteiro()))))
        throw Excecao(QStringLiteral("Não é possível excluir um documento pago com TEF."));
}

void TRecebimentoAssistente::ExcluirDocumento(int linha)
{
    TDataSet &doc = Desdobramento.Documentos;
    if (!doc.ativo() || linha < 0 || linha >= doc.quantidadeRegistros()) return;
    // The card check is repeated here, so the refusal holds even when the caller did not ask
    // first. The position is then set again for the deletion.
    VerificarExclusaoDocumento(linha);
    doc.irParaPosicao(linha);
    doc.excluir();
    ProporResto();
}

void TRecebimentoAssistente::MarcarParcela(int linha)
{
    // A row that cannot be reached leaves marks and proposal as they were.
    if (!Aberto() || !Desdobramento.Parcelas.Q.irParaPosicao(linha)) return;
    Desdobramento.MarcarDesmarcar();
    ProporResto();
}

void TRecebimentoAssistente::MarcarTodas(bool marcar)
{
    if (!Aberto()) return;
    Desdobramento.MarcarTodos(marcar);
    ProporResto();
}
