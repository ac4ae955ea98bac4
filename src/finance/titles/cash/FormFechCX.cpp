/*
 * Closes a cash box for a day on the first tab and lists its closings on the second. The
 * constructor builds both tabs, binds the grid to QueryFech and connects the buttons. Fechar asks
 * its questions and leaves the recording to TFechamentoCaixa; Selecionar reopens QueryFech with
 * the statement and parameters of that same class. Imprimir and Exportar run no query of their own
 * but work on what QueryFech holds from the last selection. Cash boxes are described from cx,
 * limited to the current company.
 */
#include "finance/titles/cash/FormFechCX.h"

#include "finance/titles/model/FechamentoCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"
#include "registers/parties/party/ImpressaoRelacao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace {

QDateEdit *DataFechamento(const QString &nome, QWidget *pai)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // Starts at the database server's date, not the workstation's; the query runs once for each of
    // the three date edits built below.
    d->setDate(SelecionarValor(QStringLiteral("select current_date")).toDate());
    return d;
}

QLineEdit *EditFechamento(const QString &nome, QWidget *pai, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}

// The days without closing in red (colour 255).
class TPintorFechamentos : public QStyledItemDelegate {
public:
    // Keeps a reference and not a copy, so each repaint reads the rows the data set has at that
    // moment.
    TPintorFechamentos(TDataSet &lista, QObject *pai) : QStyledItemDelegate(pai), m_lista(lista) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // Looked up at each paint, since Selecionar closes and reopens the set; when the field is
        // not there, the cell is painted in black.
        const TCampo *funcionario = m_lista.localizarCampo(QStringLiteral("funcionario"));
        // The comparison is exact, with the blank on each side, so the text must match what the
        // listing delivers. It depends on the row alone, so all cells of such a row turn red.
        const bool aberto = funcionario && m_lista.valorNaPosicao(indice.row(), *funcionario).toString() == QLatin1String(" CAIXA ABERTO ");
        PintarCelulaGrade(pintor, opcao, indice, aberto ? QColor(255, 0, 0) : QColor(Qt::black));
    }

private:
    TDataSet &m_lista;
};

} // namespace

TFormFechCX::TFormFechCX(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormFechCX"));
    setWindowTitle(QStringLiteral("Fechamento de Caixa"));
    // The window deletes itself when closed, so it has to be created with new, and pointers to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    QueryFech.nome = QStringLiteral("QueryFech");
    auto *layout = new QVBoxLayout(corpo());
    auto *ferramentas = new QHBoxLayout;
    tbGerar = new QPushButton(QStringLiteral("&Fechar"), corpo());
    tbGerar->setObjectName(QStringLiteral("tbGerar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    ferramentas->addWidget(tbGerar);
    ferramentas->addWidget(tbSair);
    ferramentas->addStretch();
    layout->addLayout(ferramentas);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    auto *fechar = new QWidget(PageControl1);
    auto *f = new QFormLayout(fechar);
    DTFech = DataFechamento(QStringLiteral("DTFech"), fechar);
    f->addRow(QStringLiteral("Data de Fechamento"), DTFech);
    EditCaixa = EditFechamento(QStringLiteral("EditCaixa"), fechar, false);
    EditCaixaDes = EditFechamento(QStringLiteral("EditCaixaDes"), fechar, true);
    bbCaixa = new QPushButton(QStringLiteral("..."), fechar);
    bbCaixa->setObjectName(QStringLiteral("bbCaixa"));
    auto *linhaCaixa = new QHBoxLayout;
    linhaCaixa->addWidget(EditCaixa);
    linhaCaixa->addWidget(bbCaixa);
    linhaCaixa->addWidget(EditCaixaDes, 1);
    f->addRow(QStringLiteral("Caixa"), linhaCaixa);
    // These four only show what belongs to the cash box chosen; DescreverCaixa and the lookup fill
    // them.
    EditBanco = EditFechamento(QStringLiteral("EditBanco"), fechar, true);
    EditAgencia = EditFechamento(QStringLiteral("EditAgencia"), fechar, true);
    EditConta = EditFechamento(QStringLiteral("EditConta"), fechar, true);
    EditSigla = EditFechamento(QStringLiteral("EditSigla"), fechar, true);
    f->addRow(QStringLiteral("Banco"), EditBanco);
    f->addRow(QStringLiteral("Agência"), EditAgencia);
    f->addRow(QStringLiteral("Conta"), EditConta);
    f->addRow(QStringLiteral("Sigla"), EditSigla);
    PageControl1->addTab(fechar, QStringLiteral("Fechar"));

    auto *relacao = new QWidget(PageControl1);
    auto *r = new QVBoxLayout(relacao);
    auto *filtros = new QHBoxLayout;
    EditCxCodFech = EditFechamento(QStringLiteral("EditCxCodFech"), relacao, false);
    EditCxDesFech = EditFechamento(QStringLiteral("EditCxDesFech"), relacao, true);
    bbCxFech = new QPushButton(QStringLiteral("..."), relacao);
    bbCxFech->setObjectName(QStringLiteral("bbCxFech"));
    DTIFech = DataFechamento(QStringLiteral("DTIFech"), relacao);
    DTFFech = DataFechamento(QStringLiteral("DTFFech"), relacao);
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), relacao);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    bbSelAb = new QPushButton(QStringLiteral("&Selecionar"), relacao);
    bbSelAb->setObjectName(QStringLiteral("bbSelAb"));
    // The order of this list is the order of the filters on screen, from left to right.
    for (QWidget *w : QList<QWidget *>{EditCxCodFech, bbCxFech, EditCxDesFech, DTIFech, DTFFech, CheckCrescente, bbSelAb}) filtros->addWidget(w);
    r->addLayout(filtros);
    DBGridFech = new QTableView(relacao);
    DBGridFech->setObjectName(QStringLiteral("DBGridFech"));
    DBGridFech->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridFech->verticalHeader()->hide();
    r->addWidget(DBGridFech, 1);
    auto *botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Imprimir"), relacao);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3 = new QPushButton(QStringLiteral("Exportar"), relacao);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn3);
    r->addLayout(botoes);
    PageControl1->addTab(relacao, QStringLiteral("Relação de Fechamentos"));
    PageControl1->setCurrentIndex(0);

    m_fonte = new TFonteDados(&QueryFech, this);
    // The grid is for reading only; together with NoEditTriggers this keeps the list from starting
    // an edit of the closings.
    m_fonte->definirAutoEdicao(false);
    // Columns are bound by field name, so each name must match a column of the statement from
    // SQLRelacao. The binding is made while QueryFech still has no statement.
    VincularGrade(DBGridFech, m_fonte,
                  {{QStringLiteral("cxfcxcod"), QStringLiteral("Caixa")},
                   {QStringLiteral("cxfdlanc"), QStringLiteral("Dt. Lanc")},
                   {QStringLiteral("cxfdfech"), QStringLiteral("Dt. Fech")},
                   {QStringLiteral("cxfsaldo"), QStringLiteral("Saldo")},
                   {QStringLiteral("dia"), QStringLiteral("Dia")},
                   {QStringLiteral("funcionario"), QStringLiteral("Funcionário")}});

    // Set after the binding, so that this delegate is the one in force whatever VincularGrade does
    // to the grid.
    DBGridFech->setItemDelegate(new TPintorFechamentos(QueryFech, DBGridFech));

    // closing records the day's closing row of the cash box
    protegerAcao(tbGerar, TDireito::Incluir);
    connect(tbGerar, &QPushButton::clicked, this, &TFormFechCX::Fechar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbSelAb, &QPushButton::clicked, this, &TFormFechCX::Selecionar);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFechCX::Imprimir);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFechCX::Exportar);
    // The edits are listed in the column order of the select in DescreverCaixa, which fills them
    // by position.
    connect(EditCaixa, &QLineEdit::editingFinished, this,
            [this] { DescreverCaixa(EditCaixa, {EditCaixaDes, EditBanco, EditAgencia, EditConta, EditSigla}); });
    connect(EditCxCodFech, &QLineEdit::editingFinished, this, [this] { DescreverCaixa(EditCxCodFech, {EditCxDesFech}); });
    // the list buttons: a choice fills the code and its read-only edits (the description only for
    // the filter), upper-case as the description fills them
    const auto provedor = [this](QWidget *sender, int tipo, QString &sql) { SQLCaixa(sender, tipo, sql); };
    // The extra parameter fills :1, the company, in both statements of SQLCaixa; :0 is left for
    // the code or search text of the lookup.
    TCriadorLookup::Create(EditCaixa, {EditCaixaDes, EditBanco, EditAgencia, EditConta, EditSigla}, bbCaixa, provedor)->ParametrosAdicionais = {
        EmpresaAtual};
    TCriadorLookup::Create(EditCxCodFech, {EditCxDesFech}, bbCxFech, provedor)->ParametrosAdicionais = {EmpresaAtual};
    // Setting the text fires textChanged again, but the second time it already equals its
    // upper-case form, so the handler stops: "Loja" becomes "LOJA" and the next round does
    // nothing.
    for (QLineEdit *e : {EditCaixaDes, EditBanco, EditAgencia, EditConta, EditSigla, EditCxDesFech})
        connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
            if (t != t.toUpper()) e->setText(t.toUpper());
        });
    resize(760, 520);
}

void TFormFechCX::SQLCaixa(QWidget *sender, int tipo, QString &sql) const
{
    // For any other sender, and for a tipo other than the two below, sql is left as it came.
    if (sender != EditCaixa && sender != EditCxCodFech) return;
    // Both statements give the description, bank, branch, account and sigla in the order of the
    // edits passed to the lookup; the list one puts the code in front and compares it as text,
    // since like needs a string.
    if (tipo == slDescricao) sql = QStringLiteral("select cxdes,cxbancod,cxag,cxcc,cxsigla from cx where cxcod=:0 and cxempparcod=:1");
    else if (tipo == slLista)
        sql = QStringLiteral("select cxcod,cxdes,cxbancod,cxag,cxcc,cxsigla from cx where cast(cxcod as varchar(254)) like :0 and cxempparcod=:1 "
                             "order by cxcod");
}

void TFormFechCX::DescreverCaixa(QLineEdit *codigo, const QList<QLineEdit *> &destinos)
{
    // Cleared before anything else, so a code that is empty or not found leaves no data of the
    // previous cash box. Fechar relies on this when it takes an empty description as not found.
    for (QLineEdit *d : destinos) d->clear();
    // toInt gives 0 for text that is not a number, so an empty edit and "abc" both stop at the
    // next line.
    const int caixa = codigo->text().trimmed().toInt();
    if (caixa <= 0) return;
    const auto q = AbrirConsulta(QStringLiteral("select cxdes,cxbancod,cxag,cxcc,cxsigla from cx where cxcod=:0 and cxempparcod=:1"),
                                 {caixa, EmpresaAtual});
    if (q->vazia()) return;
    // Filled by position: destinos[0] gets cxdes, destinos[1] cxbancod, up to destinos[4] with
    // cxsigla. The filter passes one edit and so takes only the description; a list longer than
    // five would ask for columns the select does not have.
    for (int i = 0; i < destinos.size(); ++i) destinos[i]->setText(ValorTexto(q->valor(i)).toUpper());
}

void TFormFechCX::Fechar()
{
    // Checked here as well as on the button, so the right is required however the method is
    // reached.
    if (!exigirDireito(TDireito::Incluir)) return;
    try {
        const int caixa = EditCaixa->text().trimmed().toInt();
        // The description can still be missing although a code is typed, so it is fetched once
        // more before the code is judged.
        if (caixa > 0 && EditCaixaDes->text().isEmpty()) DescreverCaixa(EditCaixa, {EditCaixaDes, EditBanco, EditAgencia, EditConta, EditSigla});
        if (caixa > 0 && EditCaixaDes->text().isEmpty()) throw Excecao(QStringLiteral("Código inexistente."));
        if (MostrarMensagem(QStringLiteral("Deseja realmente realizar o fechamento deste caixa?"), tmConfirmacao) != mrYes) return;
        if (caixa <= 0) throw Excecao(QStringLiteral("Informe o número do Caixa!"));
        TFechamentoCaixa fechamento;
        const QDate data = DTFech->date();
        // The same day is refused too: with a last closing of 10/03, a closing dated 10/03 stops
        // here and one dated 11/03 goes on.
        if (data <= fechamento.UltimoFechamento(caixa, data)) throw Excecao(QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"));
        // Read once from the server, so both questions below judge the same moment and the
        // workstation's clock does not matter.
        const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
        // Asked only for a closing dated today: at 17:59 the question appears, at 18:00 exactly it
        // does not. The next question needs a different date, so at most one of the two is shown.
        if (data == agora.date() && agora.time() < QTime(18, 0) &&
            MostrarMensagem(QStringLiteral("Tem certeza que deseja fechar este caixa antes das 18:00 horas?"), tmConfirmacao) != mrYes)
            return;
        if (data != agora.date() &&
            MostrarMensagem(QStringLiteral("Deseja realmente fechar este caixa com data de fechamento diferente de hoje?"), tmConfirmacao) != mrYes)
            return;
        // The closing is recorded only here; each return or exception above leaves before it. A
        // refusal raised inside becomes the warning below, and the success message is skipped.
        fechamento.Fechar(caixa, data);
        MostrarMensagem(QStringLiteral("Fechamento Concluído!"), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormFechCX::Selecionar()
{
    // The open set is closed before its statement is replaced, and the parameters follow the
    // statement they belong to; only then is it opened.
    QueryFech.fechar();
    QueryFech.definirSQL(TFechamentoCaixa::SQLRelacao(CheckCrescente->isChecked()));
    // An empty cash box filter is passed on as 0.
    QueryFech.definirParametros(TFechamentoCaixa::ParametrosRelacao(DTIFech->date(), DTFFech->date(), EditCxCodFech->text().trimmed().toInt()));
    QueryFech.abrir();
    // Applied after opening, when the field can be found by name, and repeated at each selection.
    QueryFech.campo(QStringLiteral("cxfsaldo")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

void TFormFechCX::Imprimir()
{
    // ativo is tested first, so vazio is not asked of a set that was never opened.
    if (!QueryFech.ativo() || QueryFech.vazio()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser impresso!"), tmAdvertencia);
        return;
    }
    // Owned here and destroyed when the method ends, so the preview must not keep the raw pointer
    // it receives. A null result simply shows no preview.
    std::unique_ptr<QTextDocument> documento(
        DocumentoRelacao(QStringLiteral("Relação de Fechamentos"),
                         {QStringLiteral("Caixa: ") + EditCaixa->text() + QStringLiteral(" - ") + EditCaixaDes->text(),
                          QStringLiteral("Período: ") + DTIFech->date().toString(FormatoData) + QStringLiteral(" até ") +
                              DTFFech->date().toString(FormatoData)},
                         QueryFech, QString()));
    if (documento) VisualizarDocumento(documento.get(), QStringLiteral("Relação de Fechamentos"), this);
}

void TFormFechCX::Exportar()
{
    // Wraps QueryFech itself, so the export covers the rows of the last selection; fonte lives
    // only for this call and must not be kept by ExportarDados.
    TFonteDataSet fonte(QueryFech);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Relação de fechamentos ")));
}
