/*
 * Runs the window where marked receivables are settled: it loads their rows into an editable grid,
 * keeps each row's amounts and code names consistent, and hands the rows to TDMDoc for settlement.
 * A change of a field arrives through the data source callback, which either fills in the name of
 * a code or recalculates the amounts. Both of these write to the same dataset, so two flags,
 * m_descrevendo and m_recalculando, stop the window's own writes from starting the work again. The
 * company settings read in the constructor decide whether interest is suggested and which grouping
 * options appear, so they come before the loading of documents.
 */
#include "finance/titles/receivables/FormBaixaCReceb.h"

#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/DMDoc.h"
#include "finance/titles/receivables/BaixaCReceb.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// True only when the setting of the current company is exactly "S" once trimmed; a blank or
// another letter counts as no. The column is placed in the text because a name can't be bound,
// while the company is bound.
bool ConfSimBaixaCReceb(const char *coluna)
{
    // the column name comes from this file's own list, never from input
    return ValorTexto(SelecionarValor(QStringLiteral("select %1 from conf where confempparcod = :0").arg(QString::fromLatin1(coluna)), EmpresaAtual))
               .trimmed() == QLatin1String("S");
}

// The describe and list SELECTs of a code cell and the name column it fills.
struct TCelulaCodigoBaixa {
    QString nome, sqlDescricao, sqlLista;
};

// The table of the code cells; a new one needs an entry here and both of its columns in the row
// query. The two account SELECTs repeat the same status and type conditions, so an account offered
// by the list can also be described when its code is typed.
const QList<std::pair<QString, TCelulaCodigoBaixa>> &CelulasCodigoBaixa()
{
    static const QList<std::pair<QString, TCelulaCodigoBaixa>> celulas{
        {QStringLiteral("docbancod"),
         {QStringLiteral("banco"), QStringLiteral("select bandes from ban where bancod = :0"),
          QStringLiteral("select bancod as \"Código\", bandes as \"Descrição\" from ban where bandes like :0 order by bancod")}},
        {QStringLiteral("doc_conta_id"),
         {QStringLiteral("conta"),
          QStringLiteral("select distinct conta_descricao from conta where conta_id = :0 and conta_status <> 'I' and conta_tipo in ('E','R')"),
          QStringLiteral("select distinct conta_id as \"Código\", conta_descricao as \"Descrição\", gc_descricao as \"Grupo\" from conta"
                         " left join grupo_conta on conta_gc_id = gc_id where conta_descricao like :0 and conta_status <> 'I' and conta_tipo in ('E','R')"
                         " order by conta_id")}},
        {QStringLiteral("doctccod"),
         {QStringLiteral("cobranca"), QStringLiteral("select tcdes from tc where tccod = :0"),
          QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdes like :0 order by tccod")}}};
    return celulas;
}

// Also serves as the test for a code column, giving nullptr for the others. The pointer leads into
// the static list and stays valid after the call, which holds only because the loop takes the
// entries by reference.
const TCelulaCodigoBaixa *CelulaCodigoBaixa(const QString &campo)
{
    for (const auto &[nome, celula] : CelulasCodigoBaixa())
        if (nome == campo) return &celula;
    return nullptr;
}

// The rows drawn in the colour of their document's status.
class TCorLinhaBaixa : public QStyledItemDelegate {
public:
    TCorLinhaBaixa(TDataSet *ds, QObject *pai) : QStyledItemDelegate(pai), m_ds(ds) {}

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // A repaint can come while the dataset is closed or has fewer rows than the view still
        // shows, and then there is no status to read.
        if (!m_ds->ativo() || indice.row() >= m_ds->quantidadeRegistros()) return;
        const QColor cor =
            TFormBaixaCReceb::CorSituacao(m_ds->valorNaPosicao(indice.row(), m_ds->campo(QStringLiteral("docsta"))).toString().trimmed());
        // A status without a colour of its own gives an invalid QColor, and the text keeps the
        // normal palette.
        if (cor.isValid()) opcao->palette.setColor(QPalette::Text, cor);
    }

private:
    TDataSet *m_ds;
};

// A space in a code cell opens its list.
class TEspacoCodigoBaixa : public QObject {
public:
    // The grid is the parent of the filter and deletes it, so whoever creates one need not keep
    // the pointer.
    TEspacoCodigoBaixa(QTableView *grade, std::function<bool()> pesquisar) : QObject(grade), m_grade(grade), m_pesquisar(std::move(pesquisar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Returning true consumes the key; false passes it on to the grid. Only key presses sent
        // to the grid itself count, so a space typed in an open cell editor stays plain text.
        if (objeto != m_grade || evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Space) return false;
        return m_pesquisar();
    }

private:
    QTableView *m_grade;
    std::function<bool()> m_pesquisar;
};

} // namespace

// The colours must agree with the legend built in the constructor: AN blue, DR red, AC green.
// Other statuses return an invalid colour, which the row delegate takes as "leave the text as it
// is".
QColor TFormBaixaCReceb::CorSituacao(const QString &status)
{
    if (status == QLatin1String("AN")) return QColor(Qt::blue);
    if (status == QLatin1String("DR")) return QColor(Qt::red);
    if (status == QLatin1String("AC")) return QColor(Qt::darkGreen);
    return {};
}

TFormBaixaCReceb::TFormBaixaCReceb(QWidget *pai) : QDialog(pai)
{
    FormBaixaCReceb = this;
    setObjectName(QStringLiteral("FormBaixaCReceb"));
    setWindowTitle(QStringLiteral("Baixa de Títulos a Receber"));
    QueryDoc.nome = QStringLiteral("QueryDoc");
    // Kept for the life of the window, because it chooses the interest expression of the query,
    // locks the amount columns and decides whether a new payment date recalculates the interest.
    m_sugereJuros = ConfSimBaixaCReceb("conf_sug_valor_juros");
    const bool agrupa = ConfSimBaixaCReceb("conf_agrup_doc_baixa");
    const bool outrasCob = ConfSimBaixaCReceb("conf_permite_agrup_cob_dist");

    auto *layout = new QVBoxLayout(this);
    auto *cabecalho = new QLabel(QStringLiteral("BAIXA DE TÍTULOS - [v15.06.08.01]"), this);
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    StatusLanc = new QLabel(this);
    StatusLanc->setObjectName(QStringLiteral("StatusLanc"));
    layout->addWidget(StatusLanc);
    layout->addWidget(new QLabel(QStringLiteral("[F9] Atribuir mesmo valor para o campo"), this));
    layout->addWidget(new QLabel(QStringLiteral("Legenda - Situação: <font color=black>Aguardando Baixa</font>  "
                                                "<font color=green>Aguardando Compensação</font>  <font color=red>Devolvidos Reapresentáveis</font>  "
                                                "<font color=blue>Antecipados</font>"),
                                 this));

    auto *dados = new QGroupBox(QStringLiteral("Dados da Baixa"), this);
    auto *ld = new QHBoxLayout(dados);
    EditCxCod = new QLineEdit(dados);
    EditCxCod->setObjectName(QStringLiteral("EditCxCod"));
    EditCxCod->setMaximumWidth(80);
    EditCxDes = new QLineEdit(dados);
    EditCxDes->setObjectName(QStringLiteral("EditCxDes"));
    EditCxDes->setReadOnly(true);
    CheckAgrupLanc = new QCheckBox(QStringLiteral("Agrupa Lançamento"), dados);
    CheckAgrupLanc->setObjectName(QStringLiteral("CheckAgrupLanc"));
    // A hidden box is still read when settling, so its state has to fit the setting: without
    // grouping it is hidden and also unchecked.
    CheckAgrupLanc->setVisible(agrupa);
    CheckAgrupLanc->setChecked(agrupa);
    CheckOutrasCob = new QCheckBox(QStringLiteral("Permite Agrupamento com Cobranças Distintas"), dados);
    CheckOutrasCob->setObjectName(QStringLiteral("CheckOutrasCob"));
    CheckOutrasCob->setVisible(outrasCob);
    CBDescCheque = new QCheckBox(QStringLiteral("Desconto de Cheque"), dados);
    CBDescCheque->setObjectName(QStringLiteral("CBDescCheque"));
    bbBaixar = new QPushButton(QStringLiteral("Baixar"), dados);
    bbBaixar->setObjectName(QStringLiteral("bbBaixar"));
    bbCancelar = new QPushButton(QStringLiteral("Cancelar"), dados);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    ld->addWidget(new QLabel(QStringLiteral("Caixa"), dados));
    bbCx = new QToolButton(dados);
    bbCx->setObjectName(QStringLiteral("bbCx"));
    bbCx->setText(QStringLiteral("..."));
    bbCx->setToolTip(QStringLiteral("Listagem de Caixas"));
    ld->addWidget(EditCxCod);
    ld->addWidget(bbCx);
    ld->addWidget(EditCxDes, 1);
    for (QWidget *w : QList<QWidget *>{CheckAgrupLanc, CheckOutrasCob, CBDescCheque, bbBaixar, bbCancelar}) ld->addWidget(w);
    layout->addWidget(dados);

    // the user's own cash box; another only with the privilege
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    const bool escolheCaixa = EhUsuarioZorvane() || PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER"));
    EditCxCod->setReadOnly(!escolheCaixa);
    bbCx->setEnabled(escolheCaixa);
    VincularLookupCodigo(EditCxCod, bbCx, QStringLiteral("select cxdes as Descricao from cx where cxcod = :0"),
                         QStringLiteral("select cxcod as \"Código\", cxdes as \"Descricao\" from cx where cxdes like :0 order by cxdes"), {EditCxDes});
    // Grouping different collection types makes sense only with grouping on. Unchecking the
    // grouping clears the other box, and checking the other box turns grouping on. The two
    // handlers can't chase each other, since toggled is emitted only when the state really
    // changes.
    connect(CheckAgrupLanc, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado) CheckOutrasCob->setChecked(false);
    });
    connect(CBDescCheque, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado) CheckOutrasCob->setChecked(false);
    });
    connect(CheckOutrasCob, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) CheckAgrupLanc->setChecked(true);
    });
    connect(bbBaixar, &QPushButton::clicked, this, &TFormBaixaCReceb::bbBaixarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_fonte = new TFonteDados(&QueryDoc, this);
    // Runs on field changes, both those typed and those made by this window. A call without a
    // field has nothing to work out. The two flags are tested separately: while a name is being
    // written the amounts may still react, and the reverse.
    m_fonte->aoMudarDados = [this](TFonteDados &, TCampo *campo) {
        if (!campo) return;
        if (!m_descrevendo && CelulaCodigoBaixa(campo->nome())) DescreverCodigoCelula(campo->nome());
        if (!m_recalculando) AposAlterarCampo(campo->nome());
    };
    DBGrid1->setItemDelegate(new TCorLinhaBaixa(&QueryDoc, DBGrid1));
    // Returning false in a column that holds no code leaves the space to the grid. In a code
    // column the key is consumed even when the user leaves the list without choosing.
    new TEspacoCodigoBaixa(DBGrid1, [this] {
        TCampo *campo = QueryDoc.ativo() ? CampoDaColunaGrade(DBGrid1, ColunaSelecionada(DBGrid1)) : nullptr;
        if (!campo || !CelulaCodigoBaixa(campo->nome())) return false;
        PesquisarCodigoCelula(campo->nome());
        return true;
    });
    resize(1200, 600);
}

TFormBaixaCReceb::~TFormBaixaCReceb()
{
    // Cleared only if it still points here, since a window created later would have put its own
    // address in the global.
    if (FormBaixaCReceb == this) FormBaixaCReceb = nullptr;
}

// Replaces the rows with those of the given codes, limited to the current company. The SQL depends
// on the interest setting, and the parameters follow its order: company, then codes. A malformed
// list raises Excecao to the caller before the new query is opened.
void TFormBaixaCReceb::CarregarDocumentos(const QString &codigos)
{
    QueryDoc.fechar();
    QueryDoc.definirSQL(SQLDocumentosBaixaCReceb(m_sugereJuros));
    QueryDoc.definirParametros(QVariantList{EmpresaAtual, ArrayInteirosSQL(CodigosDocumentosBaixa(codigos))});
    QueryDoc.abrir();
    // money in two decimals, as typed or as kept
    for (const char *c : {"docv", "docdescb", "docjurosb", "valor_pag"})
        if (TCampo *f = QueryDoc.localizarCampo(QLatin1String(c))) f->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // The order of this list fixes the column numbers used below. When interest is suggested, the
    // discount, interest and paid value columns are locked, as those amounts then come from the
    // calculation.
    auto *modelo = VincularGrade(DBGrid1, m_fonte,
                                 {{QStringLiteral("doctipo"), QString(), 0, {}, true},
                                  {QStringLiteral("docdemi"), QStringLiteral("Dt. Emi.")},
                                  {QStringLiteral("docdlan"), QStringLiteral("Dt. Lanc"), 0, {}, true},
                                  {QStringLiteral("docdvenc"), QStringLiteral("Dt. Venc"), 0, {}, true},
                                  {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 0, {}, true},
                                  {QStringLiteral("cob"), QStringLiteral("Cob"), 0, {}, true},
                                  {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},
                                  {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},
                                  {QStringLiteral("docv"), QStringLiteral("Valor"), 0, {}, true},
                                  {QStringLiteral("docdescb"), QStringLiteral("Desconto"), 0, {}, m_sugereJuros},
                                  {QStringLiteral("docjurosb"), QStringLiteral("Juros"), 0, {}, m_sugereJuros},
                                  {QStringLiteral("valor_pag"), QStringLiteral("Valor Pag"), 0, {}, m_sugereJuros},
                                  {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")},
                                  {QStringLiteral("dias_atraso"), QStringLiteral("Dias Atraso"), 0, {}, true},
                                  {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")},
                                  {QStringLiteral("banco"), QStringLiteral("Banco"), 0, {}, true},
                                  {QStringLiteral("docag"), QStringLiteral("Agência")},
                                  {QStringLiteral("doccc"), QStringLiteral("Conta Corrente")},
                                  {QStringLiteral("doc_conta_id"), QStringLiteral("Cod.Conta")},
                                  {QStringLiteral("conta"), QStringLiteral("Conta"), 0, {}, true},
                                  {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")},
                                  {QStringLiteral("cobranca"), QStringLiteral("Cobrança"), 0, {}, true},
                                  {QStringLiteral("vend"), QStringLiteral("Vendedor"), 0, {}, true},
                                  {QStringLiteral("docnn"), QStringLiteral("N.Número")},
                                  {QStringLiteral("doccod"), QStringLiteral("Cod.Doc"), 0, {}, true},
                                  {QStringLiteral("docsta"), QStringLiteral("Sta"), 0, {}, true},
                                  {QStringLiteral("docobs"), QStringLiteral("Obs")}});
    // Columns 9 to 11 are docdescb, docjurosb and valor_pag, counting from zero with the hidden
    // doctipo as 0. A column added or moved before them must change these numbers too.
    if (m_sugereJuros)
        for (int c = 9; c <= 11; ++c) modelo->definirColunaSomenteLeitura(c, true, QColor(0xFF, 0xFF, 0xE1));
    // F9 and the title-click find of the grid
    if (!GridCustomizado) GridCustomizado = new TGridCustomizado(DBGrid1);
    // Must come after the opening, because it looks up the fields and reads the rows just loaded.
    AtualizarStatus();
}

// Fills the name column for the code now in the cell and tells whether the code has one. An
// unknown code clears the name and opens the list, whose result replaces both; an empty code only
// clears the name.
bool TFormBaixaCReceb::DescreverCodigoCelula(const QString &campo)
{
    const TCelulaCodigoBaixa *celula = CelulaCodigoBaixa(campo);
    if (!celula || !QueryDoc.ativo() || QueryDoc.vazio()) return false;
    const QString codigo = QueryDoc.campo(campo).texto().trimmed();
    m_descrevendo = true;
    bool achou = false;
    try {
        // An empty cell makes no query. Text that isn't a number becomes 0 through toInt and is
        // looked up as that code.
        const QVariant nome = codigo.isEmpty() ? QVariant() : SelecionarValor(celula->sqlDescricao, codigo.toInt());
        achou = !codigo.isEmpty() && !nome.isNull() && !ValorTexto(nome).isEmpty();
        QueryDoc.editar();
        QueryDoc.campo(celula->nome).definirValor(achou ? nome : QVariant());
    } catch (...) {
        // The flag must drop on failure too; if it stayed up, the callback would ignore every code
        // typed from then on.
        m_descrevendo = false;
        throw;
    }
    m_descrevendo = false;
    // Called only after the flag is down, because the search raises and lowers it for its own
    // writes.
    if (!achou && !codigo.isEmpty()) return PesquisarCodigoCelula(campo);
    return achou;
}

// Lets the user choose from the cell's list and writes code and name together. Leaving without a
// choice empties both, so an unknown bank code 99 does not stay in the row without a name.
bool TFormBaixaCReceb::PesquisarCodigoCelula(const QString &campo)
{
    const TCelulaCodigoBaixa *celula = CelulaCodigoBaixa(campo);
    if (!celula || !QueryDoc.ativo() || QueryDoc.vazio()) return false;
    // Temporary edits, never shown, that only receive the chosen code and name before these are
    // copied to the dataset.
    QLineEdit codigo, descricao;
    const bool escolheu = PesquisarCodigoSemFonte({&codigo}, {&descricao}, celula->sqlLista, false) && !codigo.text().trimmed().isEmpty();
    // Writing the code below would otherwise reach the callback and have it described again,
    // though its name is already in hand.
    m_descrevendo = true;
    try {
        QueryDoc.editar();
        QueryDoc.campo(campo).definirValor(escolheu ? QVariant(codigo.text().trimmed().toInt()) : QVariant());
        QueryDoc.campo(celula->nome).definirValor(escolheu ? QVariant(descricao.text()) : QVariant());
    } catch (...) {
        m_descrevendo = false;
        throw;
    }
    m_descrevendo = false;
    return escolheu;
}

// Sets a value through the field, as an edit in the grid does, so that the data source callback
// can bring the dependent columns up to date.
void TFormBaixaCReceb::AlterarCampo(const QString &campo, const QVariant &valor)
{
    QueryDoc.editar();
    QueryDoc.campo(campo).definirValor(valor);
}

// Reads the four amounts of the current row, recalculates those that depend on the changed field
// and writes three of them back; docv itself is never altered. Fields other than the payment date
// and these three amounts are ignored.
void TFormBaixaCReceb::AposAlterarCampo(const QString &campo)
{
    if (campo != QLatin1String("docdpag") && campo != QLatin1String("docdescb") && campo != QLatin1String("docjurosb") &&
        campo != QLatin1String("valor_pag"))
        return;
    m_recalculando = true;
    try {
        TValoresBaixa v{QueryDoc.campo(QStringLiteral("docv")).decimal(), QueryDoc.campo(QStringLiteral("docdescb")).decimal(),
                        QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), QueryDoc.campo(QStringLiteral("valor_pag")).decimal()};
        if (campo == QLatin1String("docdpag")) {
            // Without suggested interest, or with the date cleared, the amounts are written back
            // as they were.
            if (m_sugereJuros && !QueryDoc.campo(QStringLiteral("docdpag")).nulo()) {
                v.juros = JurosBaixaCReceb(EmpresaAtual, QueryDoc.campo(QStringLiteral("docdvenc")).dataHora().date(), v.valor,
                                           QueryDoc.campo(QStringLiteral("docdpag")).dataHora().date());
                // The new interest is treated as if the user had typed it, so the paid value
                // follows and the discount is kept: value 200, discount 10 and interest 4 give
                // 194.
                RecalcularValoresBaixa(QStringLiteral("docjurosb"), v);
            }
        } else {
            RecalcularValoresBaixa(campo, v);
        }
        // Written one after another with the flag up. Without it, the first write would start a
        // new calculation from a row that still holds the old interest and paid value.
        QueryDoc.campo(QStringLiteral("docdescb")).definirValor(QVariant::fromValue(v.desconto));
        QueryDoc.campo(QStringLiteral("docjurosb")).definirValor(QVariant::fromValue(v.juros));
        QueryDoc.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(v.pago));
    } catch (...) {
        // Lowered before the error goes on, or later edits would no longer recalculate the row.
        m_recalculando = false;
        throw;
    }
    m_recalculando = false;
}

// Counts the rows and adds up docv and valor_pag, reading each row by its position instead of
// moving the current record. The dataset must be open, as the two fields are looked up first.
void TFormBaixaCReceb::AtualizarStatus()
{
    Decimal total, pago;
    int n = 0;
    const TCampo &docv = QueryDoc.campo(QStringLiteral("docv"));
    const TCampo &vp = QueryDoc.campo(QStringLiteral("valor_pag"));
    for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i, ++n) {
        total += QueryDoc.valorNaPosicao(i, docv).value<Decimal>();
        pago += QueryDoc.valorNaPosicao(i, vp).value<Decimal>();
    }
    // The count goes in first, then both totals in a single call, which fills %2 and %3 together.
    StatusLanc->setText(QStringLiteral("Qtde. %1    Valor Total %2    Valor Total Pago %3").arg(n).arg(total.paraTextoBR(2), pago.paraTextoBR(2)));
}

// Settles all the loaded rows. The order matters: save the pending edit, check rows and cash box,
// validate, settle, and only then close. Each refusal returns with the window open and the rows
// kept, so the user can correct them and try again.
void TFormBaixaCReceb::bbBaixarClick()
{
    try {
        // The row being edited is saved first, so that the amounts just typed are among those
        // validated and settled.
        if (QueryDoc.editando()) QueryDoc.gravar();
        if (!QueryDoc.ativo() || QueryDoc.vazio()) {
            MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmAdvertencia);
            return;
        }
        bool ok = false;
        const int caixa = EditCxCod->text().trimmed().toInt(&ok);
        // An empty box fails the conversion, so it gets the same message as a zero or negative
        // code.
        if (!ok || caixa <= 0) {
            MostrarMensagem(QStringLiteral("Informe o Caixa."), tmAdvertencia);
            return;
        }
        TDMDoc dm(this);
        // Both grouping choices are validated together with the rows and the cash box; a false
        // result ends the attempt with no further message from here.
        if (!dm.ValidarBaixaDocumentos(QueryDoc, caixa, CheckAgrupLanc->isChecked(), CheckOutrasCob->isChecked())) return;
        dm.BaixarDocumentos(QueryDoc, caixa, QStringLiteral("RECEBER"), CBDescCheque->isChecked(), CheckAgrupLanc->isChecked(), false);
        MostrarMensagem(QStringLiteral("Baixa realizada com Sucesso."), tmInformacao);
        // Set only once BaixarDocumentos has returned without an exception, and before accept
        // closes the window, so it never reports a settlement that failed.
        m_baixou = true;
        accept();
    } catch (const Excecao &e) {
        // Covers errors from the saving, the validation and the settlement alike. Since accept was
        // not reached, the window stays open.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Takes Esc and F9 before QDialog sees them; every other key goes on to it. QDialog would close on
// Esc without asking.
void TFormBaixaCReceb::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // The question is asked only when there are rows to lose; an empty window closes at once.
        // The Cancelar button is connected straight to reject and does not pass here.
        if (QueryDoc.ativo() && !QueryDoc.vazio() &&
            MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        reject();
        return;
    }
    // Without a grid helper or without rows, F9 is left to the default handling.
    if (evento->key() == Qt::Key_F9 && GridCustomizado && QueryDoc.ativo() && !QueryDoc.vazio()) {
        try {
            GridCustomizado->AtribuirValorColuna();
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        // Done even after an error, so the totals reflect whatever the rows hold at that point.
        AtualizarStatus();
        return;
    }
    QDialog::keyPressEvent(evento);
}
