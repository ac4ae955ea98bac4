/*
 * Builds the common part of the windows that pay documents with the company's own cheque: the
 * cheque fields, the grid of documents and their total. BuscarCheque lets the user choose a cheque
 * and passes its id to MostrarCheque, which fills the fields, opens the list of documents tied to
 * it and calls AposMostrarCheque at the end. The member m_cheque holds the id on screen and goes
 * back to 0 in LimparCheque. Column names, field formats and totals all rest on the aliases of
 * SQLDocumentosChequeProprio.
 */
#include "finance/cash/FormChequeProprioBase.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/PesquisarCodigo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Returns the select without a where clause, so the caller can append a join first and then its
// conditions. The argument sets the initial mark of all rows: true gives 'X', false an empty text.
// The left joins keep documents that have no partner, charge type or bank, and null discounts and
// interest come out as 0.
QString SQLDocumentosChequeProprio(bool marcados)
{
    return QStringLiteral("select cast('") + (marcados ? QStringLiteral("X") : QString()) + QStringLiteral("' as varchar(1)) as \"check\", pardes, docdvenc, doctccod, tcdes, doc_notafiscal, docnum, docv, docobs,"
                          " docbancod, bandes, docag, doccc, coalesce(docdesc, 0) as docdesc, coalesce(docjuros, 0) as docjuros,"
                          " coalesce(docdescb, 0) as docdescb, coalesce(docjurosb, 0) as docjurosb, doccod, doc_cart_codigo, doc_d_competencia,"
                          " docempparcod, docsta"
                          " from doc left join par on docdevparcod = parcod left join tc on doctccod = tccod left join ban on bancod = docbancod");
}

TFormChequeProprioBase::TFormChequeProprioBase(const QString &objeto, const QString &titulo, bool comMarca, QWidget *pai) : TFormBase(pai)
{
    setObjectName(objeto);
    // Closing the window destroys it, so it has to be created with new, and a pointer kept to it
    // is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pagamento com Cheque"));
    Lista.Q.nome = QStringLiteral("QueryDoc");
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    PanelTitulo = new QLabel(titulo, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    topo->addWidget(PanelTitulo, 1);
    // An empty row at the right of the title; this constructor puts no button in it.
    Botoes = new QHBoxLayout;
    topo->addLayout(Botoes);
    layout->addLayout(topo);

    const auto edit = [this](const char *nome, int largura = 0) { return EditFiltro(QString::fromLatin1(nome), corpo(), false, largura); };
    EditCxCod = edit("EditCxCod", 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    EditValor = edit("EditValor", 120);
    EditJuros = EditFiltro(QStringLiteral("EditJuros"), corpo(), true, 120);
    EditNumero = edit("EditNumero", 100);
    EditAgencia = edit("EditAgencia", 100);
    EditCC = edit("EditCC", 120);
    EditEmitente = edit("EditEmitente");
    EditNominal = edit("EditNominal");
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    auto *cheque = new QGridLayout;
    cheque->addWidget(rotulo("Caixa/Banco"), 0, 0);
    cheque->addLayout(LinhaControles({EditCxCod, EditCxDes, rotulo("Valor"), EditValor, rotulo("Juros"), EditJuros}), 0, 1);
    cheque->addWidget(rotulo("N.Cheque"), 1, 0);
    cheque->addLayout(LinhaControles({EditNumero, rotulo("Agência"), EditAgencia, rotulo("C.Corr"), EditCC, rotulo("Emitente"), EditEmitente}), 1, 1);
    cheque->addWidget(rotulo("Nominal a:"), 2, 0);
    cheque->addWidget(EditNominal, 2, 1);
    layout->addLayout(cheque);

    layout->addWidget(rotulo("Documentos a Pagar"));
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // No cell opens an editor, not even in "check", the one field left writable below, so a mark
    // has to be changed by other means than typing in the grid.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);
    LabelTotal = new QLabel(QStringLiteral("00,00"), corpo());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    layout->addWidget(LabelTotal);

    // Each first text must equal a field or alias of SQLDocumentosChequeProprio.
    QList<TColunaGrade> colunas{{QStringLiteral("pardes"), QStringLiteral("Parceiro"), 180}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                                {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")}, {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
                                {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")}, {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},
                                {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("docobs"), QStringLiteral("Observação")},
                                {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")}, {QStringLiteral("bandes"), QStringLiteral("Banco")},
                                {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("C.Corrente")},
                                {QStringLiteral("docdesc"), QStringLiteral("Desconto")}, {QStringLiteral("docjuros"), QStringLiteral("Juros")},
                                {QStringLiteral("docdescb"), QStringLiteral("Desc.Pago")}, {QStringLiteral("docjurosb"), QStringLiteral("Juros.Pago")},
                                {QStringLiteral("doccod"), QStringLiteral("Cod.Doc")}, {QStringLiteral("doc_cart_codigo"), QStringLiteral("Carteira")},
                                {QStringLiteral("doc_d_competencia"), QStringLiteral("Dt.Compet")}};
    // The mark has to be the first column, because the header click below recognizes it by index
    // 0.
    if (comMarca) colunas.prepend({QStringLiteral("check"), QStringLiteral(" "), 20});
    m_fonte = new TFonteDados(&Lista.Q, this);
    VincularGrade(DBGrid1, m_fonte, colunas);
    // Set as a step after opening because it works on the fields of the open set, and so applies
    // again to each new list. Everything but the mark becomes read-only. Any query opened here
    // must bring the five value fields named below.
    Lista.Q.aposAbrir = [](TDataSet &ds) {
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(c->nome() != QLatin1String("check"));
        for (const char *nome : {"docv", "docdesc", "docjuros", "docdescb", "docjurosb"})
            ds.campo(QLatin1String(nome)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    };
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, comMarca](int coluna) {
        // With marks, a click on header 0 does nothing, as there is no text to search in that
        // column. Without them, column 0 is the partner's name and is searched like the others.
        if (!comMarca || coluna > 0) BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    resize(1100, 620);
}

QString TFormChequeProprioBase::SQLBuscaCheque() const
{
    // The number is stored as text, so the cast makes the order numeric: descending, 1000 comes
    // before 999, while as text 999 would come first. The cast also requires the numbers found to
    // consist of digits.
    return QStringLiteral("select cheq_id,cheq_numero,cheq_valor,cheq_nominal,cheq_ban_id,cheq_agencia,cheq_ccorr from cheque"
                          " where cheq_numero like :0 order by cast(cheq_numero as bigint) desc");
}

bool TFormChequeProprioBase::BuscarCheque()
{
    // This field is never shown; it only receives the id of the chosen cheque. Giving up the
    // search returns false and leaves the screen as it was.
    QLineEdit escolhido;
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, SQLBuscaCheque(), false)) return false;
    return MostrarCheque(escolhido.text().trimmed().toInt());
}

void TFormChequeProprioBase::LimparCheque()
{
    // Zero means no cheque on screen. The list is closed before the total is refreshed, so the
    // total does not keep the documents of the previous cheque.
    m_cheque = 0;
    for (QLineEdit *e : {EditCxCod, EditCxDes, EditValor, EditJuros, EditNumero, EditAgencia, EditCC, EditEmitente, EditNominal}) e->clear();
    Lista.Q.fechar();
    AtualizarTotal();
}

// Shows a stored cheque and its documents, returning true only when it exists. An unknown id
// clears the whole window, so data of the cheque shown before cannot be taken for the one asked
// for.
bool TFormChequeProprioBase::MostrarCheque(int cheque)
{
    // The values are read below by position, 0 to 7, so a column added in the middle shifts the
    // others. The cheque is matched to its cash account by bank, account number and branch
    // together; min picks the lowest code when several match and gives null when none does.
    const auto c = AbrirConsulta(QStringLiteral("select cheq_numero, cheq_valor, coalesce(cheq_juros, 0), cheq_agencia, cheq_ccorr, cheq_emitente,"
                                                " cheq_nominal, (select min(cxcod) from cx where cxbancod = cheq_ban_id and cxcc = cheq_ccorr and cxag = cheq_agencia)"
                                                " from cheque where cheq_id = :0"),
                                 cheque);
    if (c->vazia()) {
        LimparCheque();
        return false;
    }
    m_cheque = cheque;
    EditValor->setText(ValorDecimal(c->valor(1)).paraTextoBR(2));
    EditJuros->setText(ValorDecimal(c->valor(2)).paraTextoBR(2));
    const int caixa = ValorInteiro(c->valor(7));
    // Without a matching cash account, code and name are both left empty, and the second query is
    // not run.
    EditCxCod->setText(caixa > 0 ? QString::number(caixa) : QString());
    EditCxDes->setText(caixa > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select cxdes from cx where cxcod = :0"), caixa)) : QString());
    bool numero = false;
    const qlonglong n = ValorTexto(c->valor(0)).trimmed().toLongLong(&numero);
    // A numeric value is padded with zeros to six digits: 123 appears as 000123, while 1234567
    // keeps its seven. Text that is not a number, such as 12A, is shown as stored.
    EditNumero->setText(numero ? QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) : ValorTexto(c->valor(0)));
    EditAgencia->setText(ValorTexto(c->valor(3)));
    EditCC->setText(ValorTexto(c->valor(4)));
    EditEmitente->setText(ValorTexto(c->valor(5)));
    EditNominal->setText(ValorTexto(c->valor(6)));
    // The rows come already marked because they are the documents this cheque pays. The link uses
    // company and document code together, so an equal code in another company is not brought in.
    Lista.Selecionar(SQLDocumentosChequeProprio(true) +
                         QStringLiteral(" join cheque_doc on chdoc_docempparcod = docempparcod and chdoc_doccod = doccod where chdoc_cheq_id = :0"),
                     {cheque}, {}, QStringLiteral("order by docdvenc, doccod"));
    AtualizarTotal();
    // Called last, when the fields, the list and the total are already filled, and not called for
    // a cheque that was not found.
    AposMostrarCheque();
    return true;
}

void TFormChequeProprioBase::AtualizarTotal()
{
    // Only docv is added, without interest or discount: a document of 100.00 with 5.00 of interest
    // counts as 100,00.
    LabelTotal->setText(Lista.Total(QStringLiteral("docv")).paraTextoBR(2));
}
