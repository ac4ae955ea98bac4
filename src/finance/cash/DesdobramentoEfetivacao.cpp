/*
 * Holds the working state for settling instalments: a list of instalments to mark and an editable
 * list of documents that replace them. Carregar fills the first and empties the second, marking
 * sets the payment date, NovoDocumento derives a row from the current instalment, and the Sair
 * methods check single cells against the return and the customer's credit. Totals are worked out
 * from the rows at each call, so they follow unsaved edits. Efetivar stores what is in edit,
 * repeats the overall checks and hands both lists to the settlement service.
 */
#include "finance/cash/DesdobramentoEfetivacao.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QScopedValueRollback>
#include <QSet>

namespace {

// One list feeds both the select and the update definition, so a column added here is read and
// written alike. Columns that only serve the display must stay out of it.
const QStringList &ColunasDocumentoEfetivacao()
{
    static const QStringList c{
        QStringLiteral("docempparcod"),     QStringLiteral("doccod"),          QStringLiteral("doctipo"),         QStringLiteral("docsta"),
        QStringLiteral("docdsta"),          QStringLiteral("docdlan"),         QStringLiteral("docdemi"),         QStringLiteral("docdvenc"),
        QStringLiteral("docdvenco"),        QStringLiteral("docv"),            QStringLiteral("doctccod"),        QStringLiteral("docnum"),
        QStringLiteral("docbancod"),        QStringLiteral("docag"),           QStringLiteral("doccc"),           QStringLiteral("docnn"),
        QStringLiteral("docdesc"),          QStringLiteral("docjuros"),        QStringLiteral("docdescb"),        QStringLiteral("docjurosb"),
        QStringLiteral("docdpag"),          QStringLiteral("docdbai"),         QStringLiteral("docdevparcod"),    QStringLiteral("docrcaparcod"),
        QStringLiteral("docfunparcod"),     QStringLiteral("doc_conta_id"),    QStringLiteral("doc_cc_id"),       QStringLiteral("doc_cart_codigo"),
        QStringLiteral("doc_notafiscal"),   QStringLiteral("doc_arq_remessa"), QStringLiteral("docparc"),         QStringLiteral("doc_d_competencia"),
        QStringLiteral("docbolimpresso"),   QStringLiteral("docavalistaparcod"), QStringLiteral("doccarcod"),     QStringLiteral("docefetcxcod"),
        QStringLiteral("docefetusuparcod"), QStringLiteral("docefetdt"),       QStringLiteral("docdonocxcod"),    QStringLiteral("docdonousuparcod"),
        QStringLiteral("docdonodt"),        QStringLiteral("doc_cx_ef"),       QStringLiteral("doclanccredcli"),  QStringLiteral("docbaicredcli"),
        QStringLiteral("doctroco")};
    return c;
}

// The condition on doccod opens the list with its structure and no rows. The five cast columns are
// descriptions without a place in the update definition; their casts fix type and length.
QString SqlDocumentosEfetivacao()
{
    return QStringLiteral("select ") + ColunasDocumentoEfetivacao().join(u',') +
           QStringLiteral(", cast('' as varchar(4)) as tctdoc, cast('' as varchar(60)) as cobranca, cast('' as varchar(60)) as banco,"
                          " cast('' as varchar(100)) as conta, cast('' as varchar(100)) as centro_custo from doc where doccod = 0");
}

QVariant ValorDecimalCampo(const Decimal &d) { return QVariant::fromValue(d); }

// Cells never filled in, such as the credit fields of a new document, count as zero in sums and
// comparisons.
Decimal DecimalOuZero(const QVariant &v) { return v.isValid() && !v.isNull() ? ValorDecimal(v) : Decimal(); }

} // namespace

// The data sources point into Parcelas and Documentos, which are declared earlier and so are built
// first and destroyed last. The handlers capture this; the unique_ptr members and the declared
// destructor keep the object from being copied or moved.
TDesdobramentoEfetivacao::TDesdobramentoEfetivacao(TBancoDados *banco)
    : Parcelas(banco), Documentos(banco), m_conexao(banco), m_fonteParcelas(std::make_unique<TFonteDados>(&Parcelas.Q)),
      m_fonteDocumentos(std::make_unique<TFonteDados>(&Documentos))
{
    Parcelas.Q.nome = QStringLiteral("QueryCPRPG");
    Documentos.nome = QStringLiteral("QueryDoc");
    // The date is read at the moment of marking, so a later change of DataPagamento does not reach
    // instalments already marked here.
    Parcelas.AoMarcar = [this](TDataSet &ds, bool marcado) {
        if (marcado) ds.campo(QStringLiteral("cprpgdpag")).definirValor(DataPagamento);
        else ds.campo(QStringLiteral("cprpgdpag")).limpar();
    };
    // A blank instalment number takes the invoice's just before the row is stored. The flag is
    // lowered on the failing path too, since left raised it would make later typing look
    // automatic.
    Parcelas.Q.antesGravar = [this](TDataSet &ds) {
        TCampo &numero = ds.campo(QStringLiteral("cprpgnumdoc"));
        if (!numero.texto().trimmed().isEmpty()) return;
        PreenchendoNumero = true;
        try {
            numero.definirValor(ds.campo(QStringLiteral("cpr_notafiscal")).valor());
        } catch (...) {
            PreenchendoNumero = false;
            throw;
        }
        PreenchendoNumero = false;
    };
    Documentos.definirSQL(SqlDocumentosEfetivacao());
    Documentos.atualizacao() = AtualizacaoTabela(QStringLiteral("doc"), {QStringLiteral("doccod")}, ColunasDocumentoEfetivacao());
    Documentos.antesGravar = [this](TDataSet &ds) { ValidarDocumento(ds); };
}

// Defined here because the header only declares TFonteDados, and unique_ptr needs the complete
// type to delete it.
TDesdobramentoEfetivacao::~TDesdobramentoEfetivacao() = default;

// A repeated code is skipped together with its return value: code 7 with 50 listed twice and code
// 9 with 30 give a return of 80. An empty selection is refused before the origin, the return total
// and the lists change. A payment date already set survives a new load; otherwise the server's
// time is used.
void TDesdobramentoEfetivacao::Carregar(TOrigemEfetivacao origem, const QList<TDocumentoMarcado> &marcados)
{
    ConfirmacaoRetorno = false;
    QList<int> codigos;
    Decimal devolucao;
    for (const TDocumentoMarcado &d : marcados) {
        if (codigos.contains(d.codigo)) continue;
        codigos << d.codigo;
        devolucao += d.creddevol;
    }
    DocumentosSelecionados = int(codigos.size());
    if (codigos.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um item para efetivação"));
    if (!DataPagamento.isValid()) DataPagamento = m_conexao.dataHoraServidor();
    Origem = origem;
    TotalDevolucao = devolucao;
    m_marcados = codigos;
    Parcelas.Selecionar(SQLParcelasEfetivacao(origem), ValoresParcelasEfetivacao(codigos), TFiltroSQL{}, QString());
    AbrirDocumentos();
}

void TDesdobramentoEfetivacao::AbrirDocumentos()
{
    // Closing and opening again drops the documents typed so far.
    Documentos.fechar();
    Documentos.abrir();
    // the fields are made again on each opening
    for (const char *nome : {"docv", "doclanccredcli", "docbaicredcli", "doctroco", "docdesc", "docjuros", "docdescb", "docjurosb"})
        if (TCampo *c = Documentos.localizarCampo(QLatin1String(nome))) c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

void TDesdobramentoEfetivacao::MarcarDesmarcar()
{
    if (!Parcelas.Q.ativo() || Parcelas.Q.vazio()) return;
    Parcelas.MarcarDesmarcar();
}

void TDesdobramentoEfetivacao::MarcarTodos(bool marcar) { Parcelas.MarcarTodos(marcar); }

int TDesdobramentoEfetivacao::QuantidadeMarcadas() const { return Parcelas.Quantidade(); }
Decimal TDesdobramentoEfetivacao::TotalMarcado() const { return Parcelas.Total(QStringLiteral("cprpgv")); }
int TDesdobramentoEfetivacao::QuantidadeDocumentos() const { return Documentos.ativo() ? Documentos.quantidadeRegistros() : 0; }

// The sum of a document field over the rows `incluir` accepts (given the row's tctdoc); the
// row being edited counts with its values in edit.
template <typename F>
Decimal TDesdobramentoEfetivacao::SomaDocumentos(const char *campo, F &&incluir) const
{
    Decimal soma;
    if (!Documentos.ativo()) return soma;
    const TCampo &c = Documentos.campo(QLatin1String(campo));
    const TCampo &tipo = Documentos.campo(QStringLiteral("tctdoc"));
    for (int i = 0; i < Documentos.quantidadeRegistros(); ++i) {
        // The row in edit is read from its fields and the others by position, so the sum includes
        // what is being typed without moving the cursor. The type is trimmed so that padding
        // cannot hide a "DC".
        const bool edicao = Documentos.linhaEmEdicao(i);
        const QString t = (edicao ? tipo.valor() : Documentos.valorNaPosicao(i, tipo)).toString().trimmed();
        if (!incluir(t, edicao)) continue;
        soma += DecimalOuZero(edicao ? c.valor() : Documentos.valorNaPosicao(i, c));
    }
    return soma;
}

// A document of 100 with 20 in doclanccredcli and 10 in docbaicredcli settles 90. With 300 marked,
// DiferencaParcelas is then 210, the value proposed for the next document.
Decimal TDesdobramentoEfetivacao::TotalDocumentos() const
{
    const auto todos = [](const QString &, bool) { return true; };
    return SomaDocumentos("docv", todos) - SomaDocumentos("doclanccredcli", todos) + SomaDocumentos("docbaicredcli", todos);
}

Decimal TDesdobramentoEfetivacao::DevolucaoLancada() const
{
    return SomaDocumentos("docv", [](const QString &t, bool) { return t == QLatin1String("DC"); });
}

// The result may be negative, which VerificarCredito relies on: a credit of 100 with 60 and 50
// used gives -10. An empty list returns zero without a query.
Decimal TDesdobramentoEfetivacao::CreditoCliente() const
{
    if (!Documentos.ativo() || Documentos.vazio()) return Decimal();
    const QVariant cliente = Documentos.campo(QStringLiteral("docdevparcod")).valor();
    const Decimal credito = DecimalOuZero(m_conexao.valor(QStringLiteral("select clicred from cli where cliparcod = :0"), cliente));
    return credito - SomaDocumentos("docbaicredcli", [](const QString &, bool) { return true; });
}

// Only reports the link; NovoDocumento does not call it, so a caller that cares must ask first.
bool TDesdobramentoEfetivacao::ParcelaAtualVinculada() const
{
    if (!Parcelas.Q.ativo() || Parcelas.Q.vazio()) return false;
    return ValorInteiro(m_conexao.valor(QStringLiteral("select count(*) from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"
                                                       " and cdecprpgcod = :2"),
                                        QVariantList{Parcelas.Q.campo(QStringLiteral("cprpgcprempparcod")).valor(),
                                                     Parcelas.Q.campo(QStringLiteral("cprpgcprcod")).valor(),
                                                     Parcelas.Q.campo(QStringLiteral("cprpgcod")).valor()})) > 0;
}

void TDesdobramentoEfetivacao::NovoDocumento()
{
    TDataSet &p = Parcelas.Q;
    if (!p.ativo() || p.vazio() || !Parcelas.Marcado())
        throw Excecao(QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro desejado."));
    // The row in edit is stored first, and the counts and the difference are taken before the new
    // row is added, so that it does not count itself.
    if (Documentos.editando()) Documentos.gravar();
    const int marcadas = QuantidadeMarcadas();
    const int documentos = QuantidadeDocumentos();
    const Decimal valor = DiferencaParcelas();
    const QDateTime agora = m_conexao.dataHoraServidor();
    const auto de = [&p](const char *nome) { return p.campo(QLatin1String(nome)).valor(); };
    // The rollback object restores the flag on return and on an exception.
    const QScopedValueRollback preenchendo(PreenchendoDocumento, true);
    Documentos.acrescentar();
    const auto definir = [this](const char *nome, const QVariant &v) { Documentos.campo(QLatin1String(nome)).definirValor(v); };
    definir("docempparcod", de("cprpgcprempparcod"));
    definir("doccod", 0);
    definir("docsta", QStringLiteral("LA"));
    definir("docdsta", agora);
    definir("docdlan", agora);
    definir("docdemi", de("cprdemi"));
    definir("docdevparcod", de("cprdevparcod"));
    definir("docrcaparcod", de("cprrcaparcod"));
    for (const char *c : {"docdesc", "docjuros", "docdescb", "docjurosb"}) definir(c, ValorDecimalCampo(Decimal()));
    definir("doc_conta_id", de("cpr_conta_id"));
    definir("conta", de("contades"));
    definir("doc_cc_id", de("cpr_cc_id"));
    definir("centro_custo", de("ccdes"));
    if (ValorInteiro(de("cprpgbancod")) > 0) {
        definir("docbancod", de("cprpgbancod"));
        definir("banco", de("bandes"));
    }
    definir("doc_cart_codigo", de("cpr_cart_codigo"));
    definir("doc_notafiscal", de("cpr_notafiscal"));
    definir("docfunparcod", ParceiroUsuarioLogado);
    // The first document for a single marked instalment keeps that instalment's number. In other
    // cases numbering goes by position: with two documents present, the new one gets "3".
    definir("docparc", marcadas == 1 && documentos == 0 ? de("cprpgparc") : QVariant(QString::number(documentos + 1)));
    definir("docdvenc", de("cprpgdvenc"));
    definir("doc_d_competencia", de("cprpg_d_competencia"));
    definir("doctccod", de("cprpgtccod"));
    definir("cobranca", de("tcdes"));
    definir("tctdoc", de("tctdoc"));
    definir("doctipo", de("cprtipo"));
    definir("docnum", ValorTexto(de("cprdocnum")));
    // This can be zero or negative when the documents already cover the marked total;
    // ValidarDocumento then refuses the row until a positive value is typed.
    definir("docv", ValorDecimalCampo(valor));
    definir("docbolimpresso", de("cprpgbolimpresso"));
}

QString TDesdobramentoEfetivacao::TipoDocumentoCobranca(int tipo) const
{
    return ValorTexto(m_conexao.valor(QStringLiteral("select tctdoc from tc where tccod = :0"), tipo)).trimmed();
}

// tctdoc must be set before the return check, because DevolucaoLancada recognises return documents
// by it, the row in edit included.
void TDesdobramentoEfetivacao::SairCobranca()
{
    TDataSet &d = Documentos;
    const int tipo = d.campo(QStringLiteral("doctccod")).inteiro();
    d.campo(QStringLiteral("cobranca")).definirValor(m_conexao.valor(QStringLiteral("select tcdes from tc where tccod = :0"), tipo));
    const QString tctdoc = TipoDocumentoCobranca(tipo);
    d.campo(QStringLiteral("tctdoc")).definirValor(tctdoc);
    if (tctdoc == QLatin1String("DC")) {
        // what is left of the return once the other "DC" documents are counted
        const Decimal resto = TotalDevolucao - SomaDocumentos("docv", [](const QString &t, bool edicao) { return !edicao && t == QLatin1String("DC"); });
        // With a return of 100 and another "DC" document of 70, a value of 50 is cut to 30. If
        // nothing is left the value becomes 0, which passes the return check but not
        // ValidarDocumento.
        if (DecimalOuZero(d.campo(QStringLiteral("docv")).valor()) > resto) d.campo(QStringLiteral("docv")).definirValor(ValorDecimalCampo(resto));
    }
    VerificarDevolucao(QStringLiteral("doctccod"));
}

void TDesdobramentoEfetivacao::SairValor() { VerificarDevolucao(QStringLiteral("docv")); }

void TDesdobramentoEfetivacao::SairCredito(const QString &campo) { VerificarCredito(campo); }

// Using the return exactly is accepted. The cell is emptied before the exception so that the
// refused entry does not remain in the row.
void TDesdobramentoEfetivacao::VerificarDevolucao(const QString &campoDeixado)
{
    const Decimal lancada = DevolucaoLancada();
    if (lancada <= TotalDevolucao) return;
    Documentos.campo(campoDeixado).limpar();
    throw Excecao(QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: ") + TotalDevolucao.paraTextoBR(2) +
                  QStringLiteral("\r\nValor Lançado   : ") + lancada.paraTextoBR(2));
}

// Zero or empty passes at once. Otherwise a single "DC" row anywhere in the list is enough to
// refuse customer credit.
void TDesdobramentoEfetivacao::VerificarCredito(const QString &campoDeixado)
{
    TCampo &campo = Documentos.campo(campoDeixado);
    if (DecimalOuZero(campo.valor()) <= Decimal(0)) return;
    bool devolucao = false;
    const TCampo &tipo = Documentos.campo(QStringLiteral("tctdoc"));
    for (int i = 0; i < Documentos.quantidadeRegistros() && !devolucao; ++i)
        devolucao = (Documentos.linhaEmEdicao(i) ? tipo.valor() : Documentos.valorNaPosicao(i, tipo)).toString().trimmed() == QLatin1String("DC");
    if (devolucao) {
        campo.limpar();
        throw Excecao(QStringLiteral("Não possível utilizar crédiito de cliente em cobranças de devolução."));
    }
    // The typed amount is already in the sum through the row in edit, so using the whole credit
    // gives exactly zero and passes.
    if (CreditoCliente() < Decimal(0)) {
        campo.limpar();
        throw Excecao(QStringLiteral("Crédito insuficiente para esse cliente."));
    }
}

// Runs before each storing of a document row, including those started by NovoDocumento and
// Efetivar; the first failed requirement raises its message. docdvenco is filled only while null,
// so moving the due date from the 10th to the 20th later leaves the 10th there.
void TDesdobramentoEfetivacao::ValidarDocumento(TDataSet &ds)
{
    const auto exigir = [](bool ok, const char *mensagem) {
        if (!ok) throw Excecao(QString::fromUtf8(mensagem));
    };
    exigir(!ds.campo(QStringLiteral("docdvenc")).nulo(), "Informe a data de vencimento.");
    exigir(ds.campo(QStringLiteral("doctccod")).inteiro() > 0, "Informe o Tipo de Cobrança.");
    exigir(ds.campo(QStringLiteral("doc_conta_id")).inteiro() > 0, "Informe a Conta.");
    exigir(ds.campo(QStringLiteral("doc_cc_id")).inteiro() > 0, "Informe o Centro de Custo.");
    exigir(DecimalOuZero(ds.campo(QStringLiteral("docv")).valor()) > Decimal(0), "O valor do Documento deve ser maior que zero.");
    if (ds.campo(QStringLiteral("docdvenco")).nulo()) ds.campo(QStringLiteral("docdvenco")).definirValor(ds.campo(QStringLiteral("docdvenc")).valor());
    const int tipo = ds.campo(QStringLiteral("doctccod")).inteiro();
    // The type is looked up again only for a new row or a changed charge code, sparing a query on
    // other edits.
    const bool mudouTipo = ds.estado() == EstadoDataSet::Insercao || ds.campo(QStringLiteral("doctccod")).valorAntigo() != ds.campo(QStringLiteral("doctccod")).valor();
    if (mudouTipo) ds.campo(QStringLiteral("tctdoc")).definirValor(TipoDocumentoCobranca(tipo));
    // Comes after the lookup above because it depends on the refreshed tctdoc.
    if (ds.campo(QStringLiteral("tctdoc")).texto().trimmed() == QLatin1String("BO") && ds.campo(QStringLiteral("docnum")).texto().trimmed().isEmpty())
        ds.campo(QStringLiteral("docnum")).definirValor(ds.campo(QStringLiteral("doc_notafiscal")).valor());
}

// Pending edits are stored first, so that the document passes its validation and the counts and
// totals below work on stored rows.
void TDesdobramentoEfetivacao::Efetivar(int caixa, int carregamento)
{
    if (Documentos.ativo() && Documentos.editando()) Documentos.gravar();
    if (Parcelas.Q.ativo() && Parcelas.Q.editando()) Parcelas.Q.gravar();
    if (QuantidadeMarcadas() == 0) throw Excecao(QStringLiteral("Selecione pelo menos uma parcela."));
    if (carregamento <= 0) throw Excecao(QStringLiteral("Selecione o Carregamento."));
    if (caixa <= 0) throw Excecao(QStringLiteral("Selecione o Caixa."));
    TServicoEfetivacaoComContas servico(Origem, m_conexao.banco());
    // Without typed documents the service settles the marked instalments by their own charge type,
    // and the return check and the transaction below do not apply.
    if (QuantidadeDocumentos() == 0) {
        servico.EfetivarConformeCobranca(caixa, carregamento, m_fonteParcelas.get());
        return;
    }
    const Decimal restoDevolucao = DiferencaDevolucao();
    const Decimal marcado = TotalMarcado();
    // With a return of 100 and 30 already in "DC" documents, 70 remains: 50 marked is refused, 70
    // is accepted.
    if (Origem == OrigemNotaFiscal && marcado < restoDevolucao)
        throw Excecao(QStringLiteral("O valor restante das parcelas não efetivadas é menor que o valor da devolução que ainda deve ser desdobrada."
                                     "\r\nVl não efetivada: ") +
                      marcado.paraTextoBR(2) + QStringLiteral("\r\nVl devolução    : ") + restoDevolucao.paraTextoBR(2));
    const QVariantList atual{Parcelas.Q.campo(QStringLiteral("cprpgcprempparcod")).valor(), Parcelas.Q.campo(QStringLiteral("cprpgcprcod")).valor(),
                             Parcelas.Q.campo(QStringLiteral("cprpgcod")).valor()};
    // the guarantor of the documents already linked and the settlement, together or not at all
    TTransacaoServico transacao(m_conexao, this);
    // The company is :0 and the three key values follow as :1 to :3, in the order atual lists
    // them.
    m_conexao.executar(QStringLiteral("update doc set docavalistaparcod = :0 where doccod in (select cdedoccod from cde"
                                      " where cdecprpgcprempparcod = :1 and cdecprpgcprcod = :2 and cdecprpgcod = :3)"),
                       QVariantList{EmpresaAtual} + atual);
    servico.EfetivarComDocumentos(caixa, carregamento, m_fonteParcelas.get(), m_fonteDocumentos.get());
    transacao.confirmar();
    // Pending rows are confirmed after the commit, and only if this transaction is its own; inside
    // an outer one the outcome is still open.
    if (transacao.propria() && Documentos.atualizacoesPendentes()) Documentos.confirmarAtualizacoes();
}
