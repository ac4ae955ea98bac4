/*
 * Lets a cashier settle the open instalments of an order's invoice. The constructor builds the
 * controls and binds both grids to the data sources of the shared Efetivacao object, which is held
 * by reference and must outlive the panel. Carregar opens that data for one order and enables or
 * disables the controls; marking instalments and inserting documents then change it, and the three
 * total labels are refreshed after each change. Efetivar hands the same object to the settlement
 * routine. The enabled state of tbGravarEf, set by Carregar, is what lets Efetivar and
 * InserirDocumento act.
 */
#include "counter/varejo/PainelEfetivacaoVarejo.h"

#include "counter/PaineisEfetivacao.h"
#include "counter/varejo/ControlesPVVarejo.h"
#include "counter/varejo/EfetivacaoVarejo.h"
#include "counter/varejo/GravacaoPVVarejo.h"
#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "framework/data/CamposModelo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/text/TextoParaValor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TPainelEfetivacaoVarejo::TPainelEfetivacaoVarejo(TDesdobramentoEfetivacao &efetivacao, const TConfVarejo &conf, QWidget *pai)
    : QWidget(pai), Efetivacao(efetivacao)
{
    auto *ev = new QVBoxLayout(this);
    auto *efCab = new QHBoxLayout;
    EditCxCod = EditVarejo(this, "EditCxCod");
    EditValorAtendido = EditVarejo(this, "Edit_uti_valorAtendido", true);
    EditValorPago = EditVarejo(this, "Edit_uti_valorPago");
    EditTroco = EditVarejo(this, "Edit_uti_troco", true);
    EditCxDes = EditVarejo(this, "EditCxDes", true);
    for (auto [rotulo, e] : {std::pair{"Caixa", EditCxCod}, {"", EditCxDes}, {"Valor Atendido", EditValorAtendido}, {"Valor Pago", EditValorPago},
                             {"Valor Troco", EditTroco}}) {
        // The pair with an empty text gets no label, so EditCxDes stands right after EditCxCod as
        // its description.
        if (*rotulo) efCab->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        efCab->addWidget(e);
    }
    bbCx = new QToolButton(this);
    bbCx->setObjectName(QStringLiteral("bbCx"));
    bbCx->setText(QStringLiteral("..."));
    bbCx->setFocusPolicy(Qt::NoFocus);
    // Placed by looking up EditCxCod once the loop has filled the row, which puts the button
    // between the code and its description.
    efCab->insertWidget(efCab->indexOf(EditCxCod) + 1, bbCx);
    // the cash box is the employee's; another only where the company lets it be changed
    EditCxCod->setReadOnly(!CaixaAlteravelVarejo(conf));
    tbGravarEf = BotaoVarejo(this, "tbGravarEf", "&Gravar");
    tbGravarEf->setToolTip(QStringLiteral("Grava as alterações"));
    // Starts disabled because nothing is loaded yet; Carregar turns it on only when there are open
    // instalments.
    tbGravarEf->setEnabled(false);
    efCab->addWidget(tbGravarEf);
    ev->addLayout(efCab);
    ev->addWidget(new QLabel(QStringLiteral("Parcelas a Efetivar"), this));
    DBGridCPRPG = new QTableView(this);
    DBGridCPRPG->setObjectName(QStringLiteral("DBGridCPRPG"));
    DBGridCPRPG->setSelectionBehavior(QAbstractItemView::SelectRows);
    ev->addWidget(DBGridCPRPG, 1);
    StatusBar2 = new QLabel(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    ev->addWidget(StatusBar2);
    auto *docCab = new QHBoxLayout;
    docCab->addWidget(new QLabel(QStringLiteral("Documentos"), this));
    tbInserirDoc = BotaoVarejo(this, "tbInserirDoc", "Inserir Documento");
    tbInserirDoc->setToolTip(QStringLiteral("Um documento no valor da diferença (Insert)"));
    tbInserirDoc->setEnabled(false);
    docCab->addWidget(tbInserirDoc);
    docCab->addStretch();
    ev->addLayout(docCab);
    DBGridDoc = new QTableView(this);
    DBGridDoc->setObjectName(QStringLiteral("DBGridDoc"));
    DBGridDoc->setEnabled(false);
    ev->addWidget(DBGridDoc, 1);
    StatusBar3 = new QLabel(this);
    StatusBar3->setObjectName(QStringLiteral("StatusBar3"));
    ev->addWidget(StatusBar3);
    StatusBar4 = new QLabel(this);
    StatusBar4->setObjectName(QStringLiteral("StatusBar4"));
    ev->addWidget(StatusBar4);
    // textEdited fires for what the user types, not for setText, so the change is worked out as
    // the paid value is keyed. It reads the amount due back from the text of EditValorAtendido,
    // which must therefore stay a text that TextoParaValor can parse.
    connect(EditValorPago, &QLineEdit::textEdited, this, [this] {
        EditTroco->setText(FormatarNumero(QStringLiteral("#,##0.00"), TrocoVarejo(TextoParaValor(EditValorPago->text()), TextoParaValor(EditValorAtendido->text()))));
    });
    // The model wraps the data source that Efetivacao owns; its visible columns are defined later,
    // in Carregar, once the instalments have been opened.
    m_modeloParcelas = std::make_unique<TModeloDataSet>(Efetivacao.FonteParcelas());
    DBGridCPRPG->setModel(m_modeloParcelas.get());
    connect(DBGridCPRPG, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { MarcarParcela(i.row()); });
    connect(DBGridCPRPG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // Column 0 holds the check mark, so a click on its title marks or unmarks everything; a
        // click on another title opens a search in that column.
        if (c == 0) MarcarTodasParcelas();
        else BuscarNaColuna(DBGridCPRPG, c, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    // The order of this list is tied to ColunaDocumento: doctccod stands at index 1 and docbancod
    // at index 8, counted from 0. Inserting or moving a column before them means changing those
    // constants too, or the code lookups attach to the wrong cells.
    VincularGrade(DBGridDoc, Efetivacao.FonteDocumentos(),
                  {{QStringLiteral("docdvenc"), QStringLiteral("D.Venc")}, {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")},
                   {QStringLiteral("cobranca"), QStringLiteral("Cobrança")}, {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("doclanccredcli"), QStringLiteral("Lanc. Crédito")},
                   {QStringLiteral("docbaicredcli"), QStringLiteral("Bai. Crédito")}, {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},
                   {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")}, {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")},
                   {QStringLiteral("banco"), QStringLiteral("Banco")},
                   {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("Conta")},
                   {QStringLiteral("docnn"), QStringLiteral("Nosso Num.")}});
}

// Defined here rather than in the header, where TModeloDataSet and TCriadorLookupGrid are only
// forward declared: unique_ptr needs the complete types to delete them.
TPainelEfetivacaoVarejo::~TPainelEfetivacaoVarejo() = default;

// Opens the instalments first, then rebuilds the columns, sets the controls and attaches the
// lookups, since columns and lookups refer to the fields just opened. With no open instalments it
// still refreshes the totals and disables the controls before returning false, so an order loaded
// earlier can't be settled from this tab.
bool TPainelEfetivacaoVarejo::Carregar(int pedido, int empresa)
{
    const bool abertas = CarregarEfetivacaoVarejo(Efetivacao, NotaParcelasAbertasVarejo(pedido, empresa), empresa);
    // the instalments' columns; the debtor, the account and the keys stay hidden
    m_modeloParcelas->definirColunas({{QStringLiteral("check"), QStringLiteral(" ")},
                                      {QStringLiteral("cprpgdvenc"), QStringLiteral("D.Venc"), 0, {}, true},
                                      {QStringLiteral("cprdocnum"), QStringLiteral("Nota Fiscal"), 0, {}, true},
                                      {QStringLiteral("cprpgtccod"), QStringLiteral("Cob.")},
                                      {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 0, {}, true},
                                      {QStringLiteral("cprpgdpag"), QStringLiteral("Dt. Pag.")},
                                      {QStringLiteral("cprpgv"), QStringLiteral("Valor"), 0, {}, true},
                                      {QStringLiteral("cprpgnumdoc"), QStringLiteral("Núm. Doc")},
                                      {QStringLiteral("cprpgbancod"), QStringLiteral("Banco")},
                                      {QStringLiteral("cprpgag"), QStringLiteral("Agência")},
                                      {QStringLiteral("cprpgcc"), QStringLiteral("Conta. Corr.")},
                                      {QStringLiteral("cprpgnn"), QStringLiteral("Nosso Num.")}});
    // nothing marked: the first title marks every instalment
    m_marcarTodas = true;
    // Clears an "X" left in the title by a previous order, in step with m_marcarTodas going back
    // to true.
    if (abertas) m_modeloParcelas->definirTituloColuna(0, QString());
    tbGravarEf->setEnabled(abertas);
    EditValorPago->setEnabled(abertas);
    DBGridCPRPG->setEnabled(abertas);
    DBGridDoc->setEnabled(abertas);
    tbInserirDoc->setEnabled(abertas);
    mostrarTotaisDocumentos();
    if (!abertas) return false;
    // the documents' charge type and bank are code cells: a code typed is described, a blank
    // or an unknown code opens its list (the fields are new on every opening)
    // the instalments' charge type too, described into its name
    if (!m_lookupParcelas) m_lookupParcelas = std::make_unique<TCriadorLookupGrid>(DBGridCPRPG);
    // The lookup creator is made once per grid and kept, but its entries refer to fields of the
    // previous opening, so they are dropped before new ones are added.
    m_lookupParcelas->Colunas.clear();
    // The column is found by its field name instead of a fixed index, so the instalment columns
    // can be reordered freely. When tcdes isn't among the fields the grid simply gets no lookup.
    if (TCampo *nome = Efetivacao.Parcelas.Q.localizarCampo(QStringLiteral("tcdes")))
        for (int c = 0; c < m_modeloParcelas->columnCount(); ++c)
            if (m_modeloParcelas->headerData(c, Qt::Horizontal, PapelNomeCampo).toString() == QLatin1String("cprpgtccod"))
                AdicionarPesquisaCodigoEfetivacao(*m_lookupParcelas, c, *nome, CodigoCobranca);
    if (!m_lookupDocumentos) m_lookupDocumentos = std::make_unique<TCriadorLookupGrid>(DBGridDoc);
    m_lookupDocumentos->Colunas.clear();
    TDataSet &d = Efetivacao.Documentos;
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, ColunaDocumento::Cobranca, d.campo(QStringLiteral("cobranca")), CodigoCobranca);
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, ColunaDocumento::Banco, d.campo(QStringLiteral("banco")), CodigoBanco);
    // what the customer is charged, shown as the settlement page has always shown it
    EditValorAtendido->setText(FormatarNumero(QStringLiteral("#,##0.0000"), ValorAtendidoVarejo(Efetivacao)));
    return true;
}

// An empty cash box takes the focus first because the settlement needs its code; once it is
// filled, typing goes straight to the value paid.
void TPainelEfetivacaoVarejo::Focar() { (EditCxCod->text().trimmed().isEmpty() ? EditCxCod : EditValorPago)->setFocus(); }

// The button's state is tested here as well, so a call that doesn't come from a click on it is
// held to the same condition. The confirmation appears only when no document was entered, and any
// answer but yes stops before anything is settled. A failure is shown to the user and reported as
// false, not passed on to the caller.
bool TPainelEfetivacaoVarejo::Efetivar(const TConfVarejo &conf)
{
    if (!tbGravarEf->isEnabled()) return false;
    if (Efetivacao.QuantidadeDocumentos() == 0 && MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes) return false;
    try {
        EfetivarParcelasVarejo(Efetivacao, CodigoVarejo(EditCxCod), conf, ImpressoraFiscalAtual());
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    return true;
}

// Creates the document in the shared data, then refreshes the totals and moves the focus to the
// grid so the new row can be completed. A refusal by NovoDocumento is shown as information, and
// the focus stays where it was.
bool TPainelEfetivacaoVarejo::InserirDocumento()
{
    if (!tbGravarEf->isEnabled()) return false;
    try {
        Efetivacao.NovoDocumento();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    mostrarTotaisDocumentos();
    DBGridDoc->setFocus();
    return true;
}

// Takes the three texts from one PaineisEfetivacao call, so the labels describe the same state of
// instalments and documents.
void TPainelEfetivacaoVarejo::mostrarTotaisDocumentos()
{
    const TPaineisEfetivacao p = PaineisEfetivacao(Efetivacao);
    StatusBar2->setText(p.parcelas);
    StatusBar3->setText(p.documentos);
    StatusBar4->setText(p.diferencas);
}

void TPainelEfetivacaoVarejo::MarcarParcela(int linha)
{
    if (!Efetivacao.Carregado() || !DBGridCPRPG->isEnabled()) return;
    // MarcarDesmarcar takes no row and works on the current record, so the dataset has to be moved
    // to the clicked row first. If that position doesn't exist, nothing is toggled.
    if (!Efetivacao.Parcelas.Q.irParaPosicao(linha)) return;
    try {
        Efetivacao.MarcarDesmarcar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    mostrarTotaisDocumentos();
}

// Alternates between marking and unmarking: after a load the first click passes true and the title
// becomes "X", the next passes false and the title is blank again.
void TPainelEfetivacaoVarejo::MarcarTodasParcelas()
{
    if (!Efetivacao.Carregado() || !DBGridCPRPG->isEnabled()) return;
    try {
        Efetivacao.MarcarTodos(m_marcarTodas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // The title is set before the flag is flipped, because it must show what this click did and
    // not what the next one will do.
    m_modeloParcelas->definirTituloColuna(0, m_marcarTodas ? QStringLiteral("X") : QString());
    m_marcarTodas = !m_marcarTodas;
    mostrarTotaisDocumentos();
}
