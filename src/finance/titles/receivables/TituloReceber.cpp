/*
 * Holds the rules and the database writes of a receivable title: its instalments, its cost centre
 * apportionment and the documents born from it. A title is meant to pass Validar first, which
 * throws on invalid data and returns false when the user declines a question, and then go to
 * Gravar, which asks and checks nothing itself. Gravar writes the title, its instalments with one
 * document each, and the apportionment in a single transaction. ExcluirTituloReceber undoes this
 * by status: rows stay in the tables, instalments are marked X, and the searches here skip them.
 */
#include "finance/titles/receivables/TituloReceber.h"

#include "finance/titles/model/CalculoParcelas.h"
#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/model/DMDoc.h"
#include "finance/titles/model/DocumentoParcela.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/parties/people/SequenciasEmpresa.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Wraps a Decimal so that it can be bound as a query value.
QVariant ValorTit(const Decimal &d) { return QVariant::fromValue(d); }
QString DataTit(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

QString NotaFiscalTitulo(const TTituloReceber &titulo)
{
    // A typed invoice number wins; when it is blank the document number stands in, so document
    // 1234 gives "1234". Gravar and CriarDocumentoParcelaTitulo both use this, which keeps the
    // title and its documents on the same number.
    return titulo.notaFiscal.trimmed().isEmpty() && titulo.documento > 0 ? QString::number(titulo.documento) : titulo.notaFiscal;
}

QList<TParcelaTitulo> GerarParcelasTitulo(int quantidade, const Decimal &total, const QDate &primeiroVencimento, int intervalo,
                                          bool mesmoDia, int cobranca, const QDate &emissao)
{
    QList<TParcelaTitulo> parcelas;
    // CalcularParcelas does the split of the total and the dates. It works with date and time, so
    // the first due date goes in at midnight and only the date part of each result is kept.
    for (const auto &p : CalcularParcelas(quantidade, mesmoDia, intervalo, total, QDateTime(primeiroVencimento, QTime(0, 0)))) {
        TParcelaTitulo t;
        t.numero = p.Numero;
        t.vencimento = p.Vencimento.date();
        t.competencia = emissao;   // invalid: the title's issue date at the save
        t.valor = p.Valor;
        // All generated instalments share the one charge type given.
        t.cobranca = cobranca;
        parcelas << t;
    }
    return parcelas;
}

void RenumerarParcelasTitulo(QList<TParcelaTitulo> &parcelas)
{
    // The stable sort keeps instalments with the same due date in their present order. Due dates
    // 10/05, 10/04 and 10/05 become 10/04 as 1, then the two of 10/05 as 2 and 3, which is the
    // unbroken numbering ValidarParcelasRateioTitulo demands.
    std::stable_sort(parcelas.begin(), parcelas.end(), [](const auto &a, const auto &b) { return a.vencimento < b.vencimento; });
    for (int i = 0; i < parcelas.size(); ++i) parcelas[i].numero = i + 1;
}

QString SQLBuscaManutencaoReceber()
{
    // Placeholder :0 is the pattern for the title code and :1 the company. The document number
    // carries the instalment's label, so document 123 with label 2 reads 123-2, and plain 123 when
    // the label is empty. A title whose instalments are all X finds no match in the join and
    // disappears. The code and the company must stay the first two columns, because the register's
    // search reads them in that order.
    return QStringLiteral(
        "select distinct cprcod, cprempparcod,"
        " cast(cprdocnum || case when coalesce(cprpgparc, '') = '' then '' else cast('-' || coalesce(cprpgparc, '') as varchar) end as varchar(20))"
        " as cprdocnum, cprdocserie, cprdlan, cprparcod, pardes as \"Razao\", parfan as \"fantasia\", round(cprvt, 2) as \"Valor_total\","
        " round(cprpgv, 2) as \"Valor_parcela\", cprpgdvenc, cprpgnn as \"NossoNumero\", cast(cprobs as varchar(250)) as cprobs, cpr_notafiscal"
        " from cpr join par on parcod = cprparcod and cprtipo in ('CRC','CRO','CRV')"
        " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprpgsta <> 'X'"
        " where cast(cprcod as varchar(254)) like :0 and cprempparcod = :1"
        " order by cprcod desc limit 200");
}

QString DicaTipoTitulo(const QString &tipo)
{
    // Built once, on the first call. Surrounding blanks are ignored but case counts, and a code
    // that is not in the table gives an empty text.
    static const QHash<QString, QString> dicas{{QStringLiteral("CPF"), QStringLiteral("Contas A Pagar de Fornecedor")},
                                               {QStringLiteral("CPC"), QStringLiteral("Contas A Pagar de Cliente")},
                                               {QStringLiteral("CPO"), QStringLiteral("Contas A Pagar Outras")},
                                               {QStringLiteral("CRF"), QStringLiteral("Contas A Receber de Fornecedor")},
                                               {QStringLiteral("CRC"), QStringLiteral("Contas A Receber de Cliente")},
                                               {QStringLiteral("CRO"), QStringLiteral("Contas A Receber Outras")}};
    return dicas.value(tipo.trimmed());
}

int PrazoMaximoCliente(const TConexaoServico &conexao, int parceiro)
{
    const auto q = conexao.abrir(QStringLiteral("select coalesce(clipz, 0) as clipz from cli where cliparcod = :0"), parceiro);
    // -1 means the party has no customer row, which the two question functions take as no limit. A
    // customer row with a null term gives 0, and that is a real limit of zero days.
    return q->vazia() ? -1 : q->inteiro(QStringLiteral("clipz"));
}

QString PerguntaPrazoGeracao(int quantidade, int intervalo, int prazo)
{
    // An empty text means there is nothing to ask. The term is the count times the interval: 3
    // instalments every 30 days make 90, which raises the question for a limit of 60 but not for
    // one of 90.
    if (prazo < 0 || quantidade * intervalo <= prazo) return {};
    return QStringLiteral("O prazo dado excede o prazo máximo do cliente.\r\nPrazo dado em cada pracela: ") + QString::number(intervalo) +
           QStringLiteral(" dias\r\nQuantidade de Parcelas: ") + QString::number(quantidade) + QStringLiteral(" dias\r\nPrazo calculado : ") +
           QString::number(quantidade * intervalo) + QStringLiteral(" dias\r\nPrazo máximo do cliente: ") + QString::number(prazo) +
           QStringLiteral(" dias");
}

QString PerguntaPrazoVencimento(const QDate &lancamento, const QDate &vencimento, int prazo)
{
    // The distance is absolute, so a due date 10 days in the past counts as 10 days too. From
    // 01/03 to 31/03 there are 30 days: a limit of 28 asks, a limit of 30 does not.
    const qint64 dias = qAbs(lancamento.daysTo(vencimento));
    if (prazo < 0 || dias <= prazo) return {};
    return QStringLiteral("A data de vencimento excede o prazo máximo para esse cliente.\r\nData de lançamento: ") + DataTit(lancamento) +
           QStringLiteral("\r\nData de vencimento: ") + DataTit(vencimento) + QStringLiteral("\r\nPrazo calculado entre as datas: ") +
           QString::number(dias) + QStringLiteral(" dias\r\nPrazo máximo do cliente: ") + QString::number(prazo) + QStringLiteral(" dias");
}

bool TituloPossuiDocumento(int empresa, int titulo, const QStringList &status)
{
    // The status list travels as a PostgreSQL array literal, LA and BA becoming {LA,BA}; the codes
    // are not quoted, so they must hold no commas or braces. An empty list gives {}, whose
    // cardinality is 0, and then any status matches. Documents in EX never count, even if EX is
    // asked for. The same literal is bound twice because the text uses it in two places.
    return ValorInteiro(TConexaoServico().valor(
               QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod"
                              " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and docsta <> 'EX'"
                              " and (cardinality(cast(:2 as text[])) = 0 or docsta = any(cast(:3 as text[])))"),
               QVariantList{empresa, titulo, u'{' + status.join(u',') + u'}', u'{' + status.join(u',') + u'}'})) > 0;
}

void ExcluirTituloReceber(int empresa, int titulo, TBancoDados *banco)
{
    TConexaoServico conexao(banco);
    // A free function has no this to hand to the transaction as Gravar does, so the address of a
    // local serves. It is declared first so that it outlives the transaction.
    const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    // Locking the title row first makes a second deletion of the same title wait here until this
    // one ends.
    if (conexao.abrir(QStringLiteral("select cprcod from cpr where cprempparcod = :0 and cprcod = :1 for update"), QVariantList{empresa, titulo})->vazia())
        throw Excecao(QStringLiteral("Título %1 não encontrado.").arg(titulo));
    // the documents locked and read again: one settled meanwhile refuses the whole
    const auto docs = conexao.abrir(QStringLiteral("select doccod, docsta from cde join doc on doccod = cdedoccod"
                                                   " and docempparcod = cdecprpgcprempparcod"
                                                   " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 order by doccod for update of doc"),
                                    QVariantList{empresa, titulo});
    // The codes are gathered before anything is cancelled, so a settled document refuses the
    // deletion while all the others are still untouched.
    QList<int> cancelar;
    for (docs->primeiro(); !docs->eof(); docs->proximo()) {
        const QString status = docs->texto(QStringLiteral("docsta")).trimmed();
        if (status == QLatin1String("BA")) throw Excecao(MensagemExclusaoTituloBaixado);
        const int doc = docs->inteiro(QStringLiteral("doccod"));
        // A document linked to several instalments comes back once per link; it must be cancelled
        // only once. Those already in EX are left as they are.
        if (status != QLatin1String("EX") && !cancelar.contains(doc)) cancelar << doc;
    }
    for (int doc : cancelar) {
        // The document module gets this same connection, so its cancellation belongs to the
        // transaction and sees the rows locked above.
        TDMDoc dm(nullptr, conexao.banco());
        dm.AbrirDocumento(doc, empresa);
        dm.CancelarDocumento();
        conexao.executar(QStringLiteral("update doc set docobs = coalesce(docobs, '') || ' * Documento excluído pela tela Manutenção de contas'"
                                        " where doccod = :0"), doc);
    }
    // The instalments are marked, not deleted, and the title row stays. This also covers a title
    // that has no documents. The mark is what takes the title out of the maintenance search and
    // out of the duplicate check in Validar.
    conexao.executar(QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprempparcod = :0 and cprpgcprcod = :1"), QVariantList{empresa, titulo});
    transacao.confirmar();
}

void CriarDocumentoParcelaTitulo(const TConexaoServico &conexao, const TTituloReceber &titulo, int cprcod, int numero, const TParcelaTitulo &p,
                                 const QDateTime &t)
{
    // Gathers title and instalment into one record for GerarDocumentoParcela. It opens no
    // transaction of its own: Gravar calls it inside its own, right after inserting the instalment
    // it refers to.
    TDocumentoParcela d;
    d.empresa = titulo.empresa;
    d.titulo = cprcod;
    d.parcela = numero;
    d.tipo = QStringLiteral("CRO");
    d.lancamento = t;
    // At birth the original due date equals the current one.
    d.vencimento = d.vencimentoOriginal = p.vencimento;
    // An instalment without a competence date takes the title's issue date, the same fallback
    // Gravar applies to the instalment row.
    d.competencia = p.competencia.isValid() ? p.competencia : titulo.emissao;
    d.emissao = QDateTime(titulo.emissao, QTime(0, 0));
    d.valor = p.valor;
    d.desconto = p.desconto;
    d.juros = p.juros;
    d.cobranca = p.cobranca;
    d.parceiro = titulo.parceiro;
    d.obs = titulo.obs;
    d.carteira = titulo.carteira;
    d.notaFiscal = NotaFiscalTitulo(titulo);
    // Without a document number the field stays empty instead of showing 0.
    d.numero = titulo.documento > 0 ? QString::number(titulo.documento) : QString();
    d.conta = titulo.conta;
    d.centroCusto = titulo.centroCusto;
    d.representante = titulo.representante;
    d.parc = QString::number(numero);
    GerarDocumentoParcela(conexao, d);
}

void ValidarParcelasRateioTitulo(const TTituloReceber &titulo)
{
    if (titulo.parcelas.isEmpty()) throw Excecao(QStringLiteral("Uma conta deve ter ao menos uma parcela."));
    Decimal soma;
    QSet<int> numeros;
    for (const auto &p : titulo.parcelas) {
        if (!p.vencimento.isValid()) throw Excecao(QStringLiteral("Informe a data de vencimento."));
        if (p.cobranca <= 0) throw Excecao(QStringLiteral("Informe o tipo de cobrança da parcela."));
        soma += p.valor;
        numeros << p.numero;
    }
    // Both sides are rounded to cents before comparing: 33.33 + 33.33 + 33.34 matches a total of
    // 100.00, while three times 33.33 is refused.
    if (soma.arredondado(2) != titulo.total.arredondado(2))
        throw Excecao(QStringLiteral("Valor total da conta não confere com o valor total das parcelas."));
    // With n instalments, finding every number from 1 to n leaves no room for gaps or repeats: 1,
    // 1, 3 fails at 2. The order of the rows in the list does not matter.
    for (int i = 1; i <= titulo.parcelas.size(); ++i)
        if (!numeros.contains(i))
            throw Excecao(QStringLiteral("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de parcelas.\r\n"
                                         "Elas devem começar com 1 e ir aumentando de uma em uma."));
    Decimal rateio;
    for (const auto &r : titulo.rateio) {
        if (r.centroCusto <= 0) throw Excecao(QStringLiteral("Informe o Centro de Custo"));
        rateio += r.percentual;
    }
    // The apportionment is optional, so an empty one sums to 0 and passes. Once it has a positive
    // sum it must reach exactly 100 after rounding: 99.99 is refused.
    if (rateio.arredondado(2) > Decimal(0) && rateio.arredondado(2) != Decimal(100))
        throw Excecao(QStringLiteral("O Rateio não está totalizando 100%"));
}

TGravacaoTituloReceber::TGravacaoTituloReceber(TBancoDados *banco) : m_conexao(banco) {}

void ValidarCamposTitulo(const TConexaoServico &conexao, const TTituloReceber &titulo)
{
    if (titulo.empresa <= 0) throw Excecao(QStringLiteral("Informe a Empresa."));
    if (titulo.parceiro <= 0) throw Excecao(QStringLiteral("Informe o Parceiro."));
    if (!titulo.emissao.isValid()) throw Excecao(QStringLiteral("Informe a data de emissão."));
    if (titulo.total <= Decimal(0)) throw Excecao(QStringLiteral("Valor deve ser maior que zero."));
    // The first argument is the condition that has to hold, the second the field's name.
    ExigirCampoTitulo(titulo.documento > 0, QStringLiteral("Documento"));
    ExigirCampoTitulo(!titulo.serie.trimmed().isEmpty(), QStringLiteral("Série"));
    ExigirCampoTitulo(titulo.carteira > 0, QStringLiteral("Carteira"));
    ExigirCampoTitulo(titulo.conta > 0, QStringLiteral("Conta"));
    // The codes of the title, of each instalment and of each apportionment row are gathered first
    // and checked together in one call, on the receivable side.
    TCodigosTitulo codigos;
    codigos.empresa = titulo.empresa;
    codigos.parceiro = titulo.parceiro;
    codigos.conta = titulo.conta;
    codigos.centroCusto = titulo.centroCusto;
    codigos.carteira = titulo.carteira;
    codigos.representante = titulo.representante;
    for (const auto &p : titulo.parcelas) codigos.cobrancas << p.cobranca;
    for (const auto &r : titulo.rateio) codigos.centrosRateio << r.centroCusto;
    ValidarCodigosTitulo(conexao, TLadoTitulo::Receber, codigos);
}

bool TGravacaoTituloReceber::Validar(const TTituloReceber &titulo, const QDate &hoje, const PerguntaTitulo &pergunta, int cprcod) const
{
    if (titulo.empresa <= 0) throw Excecao(QStringLiteral("Informe a Empresa."));
    if (titulo.parceiro <= 0) throw Excecao(QStringLiteral("Informe o Parceiro."));
    if (!titulo.emissao.isValid()) throw Excecao(QStringLiteral("Informe a data de emissão."));
    // Only a new title is held to this; a saved one (cprcod above zero) may keep its issue date
    // whatever today is.
    if (cprcod <= 0 && titulo.emissao > hoje) throw Excecao(QStringLiteral("A data de emissão não pode ser posterior à data atual."));
    // These checks come before the questions, so the user is not asked to confirm a title that
    // would then be refused.
    ValidarParcelasRateioTitulo(titulo);
    ValidarCamposTitulo(m_conexao, titulo);

    const int prazo = PrazoMaximoCliente(m_conexao, titulo.parceiro);   // read once
    for (const auto &p : titulo.parcelas) {
        // The term is measured from today, not from the issue date, and each instalment beyond the
        // limit asks its own question. One refusal ends the validation.
        const QString termo = PerguntaPrazoVencimento(hoje, p.vencimento, prazo);
        if (!termo.isEmpty() && !pergunta(termo)) return false;
    }
    for (const auto &p : titulo.parcelas)
        if (p.vencimento < hoje) {
            // Asked once for the whole title, however many instalments are in the past: the break
            // stops at the first.
            if (!pergunta(QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?"))) return false;
            break;
        }
    if (cprcod > 0) return true;   // a saved title is not its own twin
    // A twin has the same company, number, series, party and total. The comparison with is not
    // distinct from lets a null number match another null, which = would not. The exists clause
    // wants a live instalment, so a title deleted by ExcluirTituloReceber does not raise the
    // question.
    const bool gemeo = ValorInteiro(m_conexao.valor(
                           QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprdocnum is not distinct from :1"
                                          " and coalesce(cprdocserie, '') = :2 and cprparcod = :3 and cprvt = :4 and exists (select 1 from cprpg"
                                          " where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'X')"),
                           QVariantList{titulo.empresa, CodigoOuNulo(titulo.documento), titulo.serie, titulo.parceiro, ValorTit(titulo.total)})) > 0;
    if (gemeo &&
        !pergunta(QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ") + QString::number(titulo.parceiro) +
                  QStringLiteral("\r\nNum Nota: ") + QString::number(titulo.documento) + QStringLiteral("\r\nSérie Nota: ") + titulo.serie +
                  QStringLiteral("\r\nValor: ") + titulo.total.paraTextoBR(2) + QStringLiteral("\r\nGostaria de lançar mesmo assim?")))
        return false;
    return true;
}

int TGravacaoTituloReceber::Gravar(const TTituloReceber &titulo)
{
    // Title, instalments, documents and apportionment are confirmed together on the last step; an
    // exception on the way leaves before that.
    TTransacaoServico transacao(m_conexao, this);
    // One server time is read for the whole save, so the title, its instalments and its documents
    // carry the same launch moment and do not depend on the workstation's clock.
    const QDateTime t = m_conexao.dataHoraServidor();
    // The code comes from the company's own sequence. PostgreSQL does not give back a sequence
    // number when a transaction fails, so gaps in the codes are normal.
    const int cprcod = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval(cast(:0 as regclass))"),
                                                    NomeSequenciaEmpresa(TSerieEmpresa::Titulo, titulo.empresa)));
    const QString notaFiscal = NotaFiscalTitulo(titulo);
    m_conexao.executar(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdocserie, cprprev,"
                                      " cprdemi, cprdlan, cprvt, cprobs, cprfunparcod, cprnat, cprrcaparcod, cprdevparcod, cpr_cart_codigo,"
                                      " cpr_conta_id, cpr_cc_id, cpr_notafiscal) values (:0, :1, 'CRO', 'MA', :2, :3, :4, 'N', :5, :6, :7, :8, :9,"
                                      " 'A', :10, :11, :12, :13, :14, :15)"),
                       QVariantList{titulo.empresa, cprcod, titulo.parceiro, CodigoOuNulo(titulo.documento), titulo.serie,
                                    QDateTime(titulo.emissao, QTime(0, 0)), t, ValorTit(titulo.total), titulo.obs, ParceiroUsuarioLogado,
                                    CodigoOuNulo(titulo.representante), titulo.parceiro, CodigoOuNulo(titulo.carteira),
                                    CodigoOuNulo(titulo.conta), CodigoOuNulo(titulo.centroCusto), notaFiscal});
    // instalments in due-date order, numbered 1, 2, 3 ...
    auto parcelas = titulo.parcelas;
    // Sorted on a copy, since the title is const. The typed numbers are not used: an instalment
    // typed as 2 but due first is saved as 1.
    std::stable_sort(parcelas.begin(), parcelas.end(), [](const auto &a, const auto &b) { return a.vencimento < b.vencimento; });
    int numero = 0;
    for (const auto &p : parcelas) {
        ++numero;
        const QDate competencia = p.competencia.isValid() ? p.competencia : titulo.emissao;
        // typed instalments are born effectivated: each gets its open document at once
        m_conexao.executar(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgmultav, cprpgmoradiav,"
                                          " cprpgdescv, cprpgtccod, cprpgsta, cprpgfunparcod, cprpgdvenco, cprpg_d_lanc, cprpg_d_competencia, cprpgparc)"
                                          " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, 'E', :9, :10, :11, :12, :13)"),
                           QVariantList{titulo.empresa, cprcod, numero, p.vencimento, ValorTit(p.valor), ValorTit(p.multa), ValorTit(p.juros),
                                        ValorTit(p.desconto), p.cobranca, ParceiroUsuarioLogado, p.vencimento, t, competencia, QString::number(numero)});
        // Follows the insert because the document refers to the instalment by company, title and
        // number.
        CriarDocumentoParcelaTitulo(m_conexao, titulo, cprcod, numero, p, t);
    }
    // Each row stores its percentage and its share of the total rounded to cents: 33.33% of
    // 1500.00 gives 499.95. The percentage is bound twice, once to be stored and once for the
    // calculation.
    for (const auto &r : titulo.rateio)
        m_conexao.executar(QStringLiteral("insert into rateio_conta (rc_id, rc_cprcod, rc_cprempparcod, rc_conta_id, rc_cc_id, rc_perc, rc_vl)"
                                          " values (nextval('seq_rateio_conta'), :0, :1, :2, :3, :4, round(cast(:5 as numeric) * cast(:6 as numeric) / 100, 2))"),
                           QVariantList{cprcod, titulo.empresa, CodigoOuNulo(titulo.conta), CodigoOuNulo(r.centroCusto), ValorTit(r.percentual),
                                        ValorTit(r.percentual), ValorTit(titulo.total)});
    transacao.confirmar();
    return cprcod;
}
