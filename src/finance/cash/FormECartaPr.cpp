/*
 * Lists the invoices that match a launch period, optionally narrowed by a formula of invoice
 * numbers, and prints a letter for the rows found. Selecionar is the hub: the constructor, the
 * date edits, the choice of all letters, Return in the formula and Imprimir run it, and it closes
 * the query first so that a refused filter leaves nothing to print. Imprimir selects again before
 * it asks for a printer, builds the letters once from the open query and repeats them per copy.
 * DataCarta, read from the database at the end of a successful selection, supplies the date of the
 * letters.
 */
#include "finance/cash/FormECartaPr.h"

#include "finance/cash/CartaProrrogacao.h"
#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

TFormECartaPr::TFormECartaPr(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormECartaPr"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Impressão de Cartas de Prorrogações de Vencimentos"));
    QueryProrr.nome = QStringLiteral("QueryProrr");
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Carta de Prorrogação"), corpo()), 1);
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    topo->addWidget(tbImprimir);
    topo->addWidget(tbSair);
    layout->addLayout(topo);
    // The period starts as the database's current day, not the workstation's, so a wrong local
    // clock does not shift the list.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DtIni = DataFiltro(QStringLiteral("DtIni"), corpo(), hoje);
    DtFim = DataFiltro(QStringLiteral("DtFim"), corpo(), hoje);
    RGImprimir = new QComboBox(corpo());
    RGImprimir->setObjectName(QStringLiteral("RGImprimir"));
    RGImprimir->addItems({QStringLiteral("Todas as Cartas"), QStringLiteral("Cartas pertencentes a Notas Fiscais de números :")});
    EditFormula = EditFiltro(QStringLiteral("EditFormula"), corpo());
    EditFormula->setToolTip(QStringLiteral("Intervalo de Notas Fiscais. Ex.: ?-4; 6; 12-20; 25-?"));
    // The validator limits the characters only. Text such as "20-12" or ";;" can still be typed
    // and is left to ValidarFormulaSelecao in Selecionar.
    EditFormula->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9?; -]*")), EditFormula));
    EditFormula->setEnabled(false);
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("Lançadas a partir do dia :"), corpo()), DtIni, new QLabel(QStringLiteral("até"), corpo()), DtFim,
                                      new QLabel(QStringLiteral("Imprimir"), corpo()), RGImprimir, EditFormula}));
    DBGrid1 = GradeLeitura(QStringLiteral("DBGrid1"), corpo(), true);
    layout->addWidget(DBGrid1, 1);
    VincularGrade(DBGrid1, new TFonteDados(&QueryProrr, this),
                  {{QStringLiteral("nfnum"), QStringLiteral("Número")}, {QStringLiteral("nfserie"), QStringLiteral("Série")},
                   {QStringLiteral("nfparcod"), QStringLiteral("Código")}, {QStringLiteral("pardes"), QStringLiteral("Fornecedor"), 260},
                   {QStringLiteral("nfqtdediasp"), QStringLiteral("Dias Pror.")}});
    // Going back to all letters clears the formula and lists at once. Choosing the numbers option
    // just enables the edit, because a selection at that moment would complain about the formula
    // still being empty; Return in the edit starts it.
    connect(RGImprimir, &QComboBox::currentIndexChanged, this, [this](int i) {
        EditFormula->setEnabled(i == 1);
        if (i == 0) {
            EditFormula->clear();
            ExecutarTratandoExcecao([this] { Selecionar(); });
        }
    });
    for (QDateEdit *d : {DtIni, DtFim})
        connect(d, &QDateEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(EditFormula, &QLineEdit::returnPressed, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 520);
    // The first selection comes last because it reads the dates and the combo and sets the state
    // of the print button, which must exist by then.
    Selecionar();
}

bool TFormECartaPr::Selecionar()
{
    QueryProrr.fechar();
    tbImprimir->setEnabled(false);
    // Equal dates are accepted and give a one-day period.
    if (DtIni->date() > DtFim->date()) {
        MostrarMensagem(QStringLiteral("A data final não pode ser anterior a data inicial."), tmInformacao);
        DtFim->setFocus();
        return false;
    }
    // Stays empty when all letters are wanted; the numbers option fills it from the formula.
    QStringList itens;
    if (RGImprimir->currentIndex() == 1) {
        if (EditFormula->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe o intervalo das notas."), tmInformacao);
            EditFormula->setFocus();
            return false;
        }
        if (!ValidarFormulaSelecao(EditFormula->text(), itens)) return false;
    }
    const TFiltroSQL s = SQLNotasProrrogadas(EmpresaAtual, DtIni->date(), DtFim->date(), itens);
    AbrirComFiltro(QueryProrr, s);
    tbImprimir->setEnabled(!QueryProrr.vazio());
    DataCarta = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
    return true;
}

// Walks the query's own cursor from the first row to the end, so the current row of the list is
// not kept. Company, number, series and party code together identify the invoice of a letter.
QByteArray TFormECartaPr::TextoCartas()
{
    QList<TCartaProrrogacao> cartas;
    for (QueryProrr.primeiro(); !QueryProrr.eof(); QueryProrr.proximo())
        cartas << CarregarCartaProrrogacao(EmpresaAtual, QueryProrr.campo(QStringLiteral("nfnum")).inteiro(),
                                           QueryProrr.campo(QStringLiteral("nfserie")).texto().trimmed(), QueryProrr.campo(QStringLiteral("nfparcod")).inteiro());
    // the contact line carries the company's telephone
    const QString fone = ValorTexto(SelecionarValor(QStringLiteral("select parfone from par where parcod = :0"), EmpresaAtual)).trimmed();
    return TextoCartasProrrogacao(cartas, DataCarta.date(), fone);
}

void TFormECartaPr::Imprimir()
{
    // The filters may have changed since the last listing, so the list is read again. Finding no
    // rows is not a failure for Selecionar, which then returns true; that is why emptiness is
    // tested separately.
    if (!Selecionar() || QueryProrr.vazio()) return;
    const QVariant escolha = SelecionarImpressora();
    if (!escolha.isValid()) return;
    const QVariantList e = escolha.toList();
    const QString porta = e.value(0).toString();
    // A missing or zero count in the printer's answer still gives one copy.
    const int copias = qMax(1, e.value(3).toInt());
    QByteArray dados;
    const QByteArray cartas = TextoCartas();
    // The copies are laid one after the other in the same data, with the opening sequence
    // repeated: 3 copies give opening and letters three times.
    for (int i = 0; i < copias; ++i) dados += InicioCartasProrrogacao() + cartas;
    EnviarTextoImpressora(porta, dados, QStringLiteral("CartaProrrogacao.txt"), 1);
}
