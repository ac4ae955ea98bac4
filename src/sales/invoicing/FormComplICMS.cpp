/*
 * Lets the user choose an outgoing or incoming complement, then an operation and a base invoice,
 * copies that invoice's items into an editable grid and hands the result to TServicoComplemento to
 * be stored. Two lists carry the items: m_base holds them as copied and m_atuais takes the edits,
 * while the grid is a view redrawn from m_atuais. m_inserindo and m_tipo decide which controls
 * respond, and definirInsercao has to run after either one changes. Novo starts an entry; a
 * successful Gravar or a confirmed Escape ends it. Dados joins the screen, the items and the
 * values left by an XML import into the one structure that is saved.
 */
#include "sales/invoicing/FormComplICMS.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "framework/forms/WizardPageControl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/invoicing/TipoOperacao.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Holds the import routine for the whole process, so every window of this kind shares it. Being a
// local static, it is built on first use and can be set even while other static objects are still
// being initialised. It stays empty until DefinirImportadorXMLComplemento is called, which is why
// ImportarXML tests it before use.
TImportadorXMLComplemento &importadorComplemento()
{
    static TImportadorXMLComplemento f;
    return f;
}

// Editable columns of the item grid and the item field each one holds.
struct ColunaComplemento {
    const char *titulo;
    // A pointer to member, so one table serves both directions: mostrarItens reads the field
    // through it and itemAlterado writes it.
    Decimal TItemComplemento::*campo;
};
// The order here is the order of the grid columns. itemAlterado also relies on it through fixed
// column numbers (6, 7, 9 and 10), so inserting or moving an entry means changing those too.
const ColunaComplemento kColunasComplemento[] = {
    {"BC. ICMS", &TItemComplemento::bcICMS},          {"Aliq.ICMS", &TItemComplemento::aliqICMS},
    {"Valor ICMS", &TItemComplemento::vlICMS},        {"BC. ICMS ST.", &TItemComplemento::bcST},
    {"Aliq.ICMS.ST", &TItemComplemento::aliqST},      {"Valor ICMS ST.", &TItemComplemento::vlST},
    {"Valor Outras Desp.", &TItemComplemento::outrasDesp}, {"Difal Aliq.ICMS", &TItemComplemento::difalPerc},
    {"Difal Vl.ICMS", &TItemComplemento::difalVl}};
// Columns 0 to 4 are the product code, reference, supplier code, description and packaging; grid
// column c holds entry c - 5 of the table. Column 6, for example, is entry 1, aliqICMS. A new
// fixed column must raise this number.
constexpr int kPrimeiraEditavelCompl = 5;

// For display only: what is saved comes from the Decimal fields of m_atuais, so a figure the user
// leaves alone is not rounded by the two decimals shown.
QString valorCompl(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// "Lançamento de Complemento de ICMS": the base invoices with the items of the one under the cursor.
int EscolherNotaBaseComplemento(QWidget *pai, TTipoComplemento tipo, int operacao)
{
    // Rows are appended in the order of this list and the grid is not sortable, so a row number is
    // also an index into notas. The return value depends on that match.
    const auto notas = TServicoComplemento::ListarNotasBase(tipo, operacao);
    QDialog d(pai);
    d.setObjectName(QStringLiteral("FormComplICMSListaNF"));
    d.setWindowTitle(QStringLiteral("Lançamento de Complemento de ICMS"));
    auto *l = new QVBoxLayout(&d);
    auto *grade = new QTableView(&d);
    auto *modelo = new QStandardItemModel(0, 9, &d);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Cliente"), QStringLiteral("Descrição"),
                                       QStringLiteral("Operação"), QStringLiteral("Tipo"), QStringLiteral("Dt. Emi"), QStringLiteral("Dt. Lan"),
                                       QStringLiteral("Valor")});
    // The "Dt. Lan" column gets an empty item rather than none, because the title search below
    // calls text() on the item of whichever column was clicked.
    for (const auto &n : notas)
        modelo->appendRow({new QStandardItem(QString::number(n.numero)), new QStandardItem(n.serie), new QStandardItem(QString::number(n.parceiro)),
                           new QStandardItem(n.nome), new QStandardItem(QString::number(n.operacao)), new QStandardItem(n.tipoOperacao),
                           new QStandardItem(n.emissao.toString(QStringLiteral("dd/MM/yyyy"))), new QStandardItem(), new QStandardItem(valorCompl(n.valor))});
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(new QLabel(QStringLiteral("Notas Fiscais"), &d));
    l->addWidget(grade);
    auto *ok = new QPushButton(QStringLiteral("OK"), &d);
    l->addWidget(ok);
    // With an empty list neither OK nor a double click accepts, so the dialog can then only be
    // dismissed, which gives 0.
    QObject::connect(ok, &QPushButton::clicked, &d, [&] {
        if (!notas.empty()) d.accept();
    });
    QObject::connect(grade, &QTableView::doubleClicked, &d, [&] {
        if (!notas.empty()) d.accept();
    });
    // a click on a title looks a value up in that column
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, &d, [&, grade, modelo](int coluna) {
        bool ok = false;
        const QString texto = QInputDialog::getText(&d, QStringLiteral("Busca de Notas"),
                                                    QStringLiteral("Informe (o/a) ") + modelo->headerData(coluna, Qt::Horizontal).toString() + u'.',
                                                    QLineEdit::Normal, QString(), &ok)
                                  .trimmed();
        if (!ok) return;
        // Compares with the text as displayed, from the first row down, and stops at the first
        // match. Typing "05/03" under "Dt. Emi" therefore finds the first invoice issued on 5
        // March of whichever year, and repeating the search finds the same row again. An empty
        // text matches the first row.
        for (int r = 0; r < modelo->rowCount(); ++r)
            if (modelo->item(r, coluna)->text().startsWith(texto, Qt::CaseInsensitive)) {
                grade->setCurrentIndex(modelo->index(r, coluna));
                return;
            }
        MostrarMensagem(QStringLiteral("Nota não encontrada."), tmInformacao);
    });
    d.resize(900, 500);
    if (d.exec() != QDialog::Accepted || notas.empty()) return 0;
    // OK without a current row takes the first invoice. The list is known not to be empty here, so
    // index 0 exists.
    const int linha = grade->currentIndex().isValid() ? grade->currentIndex().row() : 0;
    return notas[size_t(linha)].nfcod;
}

} // namespace

void DefinirImportadorXMLComplemento(TImportadorXMLComplemento importador) { importadorComplemento() = std::move(importador); }

// The order matters: DefinirTipo and definirInsercao touch widgets that montarTela creates. The
// window starts as an outgoing complement with nothing being entered.
TFormComplICMS::TFormComplICMS(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormComplICMS"));
    setWindowTitle(QStringLiteral("Complemento de Nota Fiscal"));
    // Qt deletes the window once a close is accepted, so it must be created with new and no
    // pointer to it may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    montarTela();
    DefinirTipo(tcSaida);
    definirInsercao(false);
}

// Defined here because destroying m_wizard needs the complete TWizardPageControl type, which this
// unit includes.
TFormComplICMS::~TFormComplICMS() = default;

// Builds both pages and wires their signals, and must run once, before anything else touches the
// controls. The tabs are added in the order the wizard counts them: page 0 chooses the kind, page
// 1 is the invoice.
void TFormComplICMS::montarTela()
{
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("COMPLEMENTO DE NOTA FISCAL"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(titulo);
    PageControl = new QTabWidget(corpo());
    TSTipoNota = new QWidget(PageControl);
    TSNotaFiscal = new QWidget(PageControl);
    PageControl->addTab(TSTipoNota, QStringLiteral("Tipo"));
    PageControl->addTab(TSNotaFiscal, QStringLiteral("Nota Fiscal"));
    layout->addWidget(PageControl, 1);
    m_wizard = std::make_unique<TWizardPageControl>(PageControl);

    auto *lt = new QVBoxLayout(TSTipoNota);
    bbSaida = new QPushButton(QStringLiteral("Complemento de Saída"), TSTipoNota);
    bbSaida->setObjectName(QStringLiteral("bbSaida"));
    bbEntrada = new QPushButton(QStringLiteral("Complemento de Entrada"), TSTipoNota);
    bbEntrada->setObjectName(QStringLiteral("bbEntrada"));
    lt->addStretch();
    lt->addWidget(bbSaida);
    lt->addWidget(bbEntrada);
    lt->addStretch();

    auto *ln = new QVBoxLayout(TSNotaFiscal);
    auto *barra = new QHBoxLayout;
    // Each entry carries the address of the member pointer, so the loop both creates the button
    // and stores it in the form; the array order is the order on the toolbar.
    const struct {
        QPushButton **b;
        const char *nome, *texto;
    } botoes[] = {{&tbNovo, "tbNovo", "&Novo"}, {&tbGravar, "tbGravar", "&Gravar"}, {&tbBuscar, "tbBuscar", "&Buscar"},
                  {&tbImportarXML, "tbImportarXML", "&Importar XML"}, {&tbSair, "tbSair", "&Sair"}};
    for (const auto &b : botoes) {
        *b.b = new QPushButton(QString::fromUtf8(b.texto), TSNotaFiscal);
        (*b.b)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.b);
    }
    barra->addStretch();
    ln->addLayout(barra);
    const auto edit = [](const char *nome, QWidget *pai, bool somenteLeitura) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(somenteLeitura);
        return e;
    };
    auto *cab = new QGroupBox(QStringLiteral("Operação"), TSNotaFiscal);
    auto *g = new QGridLayout(cab);
    DBEdit1 = edit("DBEdit1", cab, false);
    EditOpNFDes = edit("EditOpNFDes", cab, true);
    g->addWidget(DBEdit1, 0, 0);
    g->addWidget(EditOpNFDes, 0, 1, 1, 4);
    ln->addWidget(cab);
    auto *base = new QGroupBox(QStringLiteral("Nota Base"), TSNotaFiscal);
    auto *gb = new QGridLayout(base);
    DBEdit22 = edit("DBEdit22", base, true);
    bbLnf = new QPushButton(QStringLiteral("..."), base);
    bbLnf->setObjectName(QStringLiteral("bbLnf"));
    DBEdit23 = edit("DBEdit23", base, true);
    DBEditParCod = edit("DBEditParCod", base, true);
    EditParDes = edit("EditParDes", base, true);
    EditParFan = edit("EditParFan", base, true);
    LabelParceiro = new QLabel(base);
    gb->addWidget(new QLabel(QStringLiteral("Número"), base), 0, 0);
    gb->addWidget(DBEdit22, 0, 1);
    gb->addWidget(bbLnf, 0, 2);
    gb->addWidget(new QLabel(QStringLiteral("Série"), base), 0, 3);
    gb->addWidget(DBEdit23, 0, 4);
    gb->addWidget(LabelParceiro, 1, 0);
    gb->addWidget(DBEditParCod, 1, 1);
    gb->addWidget(EditParDes, 1, 2, 1, 2);
    gb->addWidget(EditParFan, 1, 4);
    ln->addWidget(base);
    auto *compl_ = new QGroupBox(QStringLiteral("Nota de Complemento"), TSNotaFiscal);
    auto *gc = new QHBoxLayout(compl_);
    DBEditNFComplNum = edit("DBEditNFComplNum", compl_, false);
    DBEditNFComplNum->setMaxLength(6);
    DBEditNFComplSerie = edit("DBEditNFComplSerie", compl_, false);
    gc->addWidget(new QLabel(QStringLiteral("Número"), compl_));
    gc->addWidget(DBEditNFComplNum);
    gc->addWidget(new QLabel(QStringLiteral("Série"), compl_));
    gc->addWidget(DBEditNFComplSerie);
    ln->addWidget(compl_);
    Mnfobs = new QPlainTextEdit(TSNotaFiscal);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    Mnfobs->setMaximumHeight(60);
    ln->addWidget(new QLabel(QStringLiteral("Observação"), TSNotaFiscal));
    ln->addWidget(Mnfobs);
    DBGridNFEntr = new QTableView(TSNotaFiscal);
    DBGridNFEntr->setObjectName(QStringLiteral("DBGridNFEntr"));
    m_itens = new QStandardItemModel(0, 0, this);
    QStringList titulos = {QStringLiteral("Cód.Prod"), QStringLiteral("Ref"), QStringLiteral("Cód.Forn"), QStringLiteral("Produto"),
                           QStringLiteral("Embalagem")};
    for (const auto &c : kColunasComplemento) titulos << QString::fromUtf8(c.titulo);
    m_itens->setHorizontalHeaderLabels(titulos);
    DBGridNFEntr->setModel(m_itens);
    ln->addWidget(DBGridNFEntr, 1);
    resize(1000, 680);

    // The kind is set before the page changes, so the invoice page already appears with the right
    // title, partner label and enabled controls.
    connect(bbSaida, &QPushButton::clicked, this, [this] {
        DefinirTipo(tcSaida);
        m_wizard->IrParaPagina(1);
    });
    connect(bbEntrada, &QPushButton::clicked, this, [this] {
        DefinirTipo(tcEntrada);
        m_wizard->IrParaPagina(1);
    });
    // Goes back to the page that chooses the kind; it neither closes the window nor ends an entry
    // in progress.
    connect(tbSair, &QPushButton::clicked, this, [this] { m_wizard->IrParaPagina(0); });
    // Qt does not support exceptions that escape from a slot, so the actions that query or save
    // run inside ExecutarTratandoExcecao. A new button that reaches the database should follow the
    // same pattern.
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbImportarXML, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImportarXML(); }); });
    // the window only creates complements; reading the supplier's file only fills the screen
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    declararSemGravacao(tbImportarXML);
    connect(bbLnf, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { escolherNotaBase(); }); });
    DBEdit22->installEventFilter(this);
    // Runs when Enter is pressed or the field loses focus. An accepted number is remembered so
    // that it can be put back if someone changes it after items exist: with 10 remembered and
    // items listed, typing 12 restores 10 and no query is made.
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            // the operation stays once the complement has items
            if (!m_atuais.empty() && DBEdit1->text().trimmed() != m_operacaoLembrada) {
                DBEdit1->setText(m_operacaoLembrada);
                DBEdit1->setFocus();
                MostrarMensagem(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!"), tmAdvertencia);
                return;
            }
            m_operacaoLembrada = DBEdit1->text().trimmed();
            const int op = DBEdit1->text().toInt();
            const QString natureza = m_tipo == tcSaida ? QStringLiteral("S") : QStringLiteral("E");
            // Accepts an operation only if it has the complement type, matches the direction of
            // the window and its opnfsit is not 'I'. Anything else comes back as an empty
            // description.
            const QString des = ValorTexto(SelecionarValor(
                QStringLiteral("select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod = :0 "
                               "and opnfnat = :1 and opnftopnfcod in (:2) and opnfsit <> 'I'"),
                {op, natureza, TipoOperacaoParaCodigo(tpoIC)}));
            // An empty field gives 0 and also finds nothing, but it only blanks the description;
            // the warning is kept for a number that was really typed.
            if (op > 0 && des.isEmpty()) {
                DBEdit1->clear();
                MostrarMensagem(QStringLiteral("Registro não encontrado."), tmAdvertencia);
            }
            EditOpNFDes->setText(des);
        });
    });
    // itemChanged fires for changes made by code as well as by the user; m_preenchendo lets only
    // the user's through.
    connect(m_itens, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (!m_preenchendo) itemAlterado(i->row(), i->column());
    });
}

// Number and series of the complement can be typed only for an incoming one; for an outgoing one
// Dados does not read those fields and mostrarSalvo fills them from the stored invoice.
void TFormComplICMS::DefinirTipo(TTipoComplemento tipo)
{
    m_tipo = tipo;
    setWindowTitle(QStringLiteral("Complemento de Nota Fiscal de ") + (tipo == tcSaida ? QStringLiteral("Saída") : QStringLiteral("Entrada")));
    LabelParceiro->setText(tipo == tcSaida ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEditNFComplNum->setReadOnly(tipo == tcSaida);
    DBEditNFComplSerie->setReadOnly(tipo == tcSaida);
    // The mode itself does not change; the call refreshes the XML button, which depends on the
    // kind as well as on the mode.
    definirInsercao(m_inserindo);
}

// The one place that switches between entering and viewing. Novo and Buscar are available only
// outside an entry, so neither can overwrite items being typed.
void TFormComplICMS::definirInsercao(bool inserindo)
{
    m_inserindo = inserindo;
    tbNovo->setEnabled(!inserindo);
    tbGravar->setEnabled(inserindo);
    tbBuscar->setEnabled(!inserindo);
    tbImportarXML->setEnabled(inserindo && m_tipo == tcEntrada);
    bbLnf->setEnabled(inserindo);
    DBEdit1->setReadOnly(!inserindo);
    Mnfobs->setReadOnly(!inserindo);
    DBGridNFEntr->setEditTriggers(inserindo ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TFormComplICMS::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_notaBase = 0;
    m_base.clear();
    m_atuais.clear();
    // Dados starts from this structure, so values left by an earlier file would otherwise pass
    // into the new complement.
    m_importado = TDadosComplemento();
    for (QLineEdit *e : {DBEdit1, EditOpNFDes, DBEdit22, DBEdit23, DBEditParCod, EditParDes, EditParFan, DBEditNFComplNum, DBEditNFComplSerie})
        e->clear();
    Mnfobs->clear();
    m_operacaoLembrada.clear();
    mostrarItens();
    definirInsercao(true);
    DBEdit1->setFocus();
}

// Reached from the "..." button and from the space key, hence its own test of the mode. The
// operation must come first because the list of invoices is filtered by it.
void TFormComplICMS::escolherNotaBase()
{
    if (!m_inserindo) return;
    const int op = DBEdit1->text().toInt();
    if (op <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a operação de nota fiscal."), tmAdvertencia);
        return;
    }
    const int nf = EscolherNotaBaseComplemento(this, m_tipo, op);
    if (nf > 0) SelecionarNotaBase(nf);
}

// Loads the invoice only if it belongs to the current company; otherwise it returns before
// changing anything. The observation on screen is replaced by the one the service gives for this
// invoice.
void TFormComplICMS::SelecionarNotaBase(int nfcod)
{
    auto n = AbrirConsulta(QStringLiteral("select nfnum, nfserie, parcod, pardes, parfan from nf join par on parcod = nfparcod "
                                          "where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, EmpresaAtual});
    if (n->vazia()) return;
    m_notaBase = nfcod;
    DBEdit22->setText(QString::number(n->inteiro(QStringLiteral("nfnum"))));
    DBEdit23->setText(n->texto(QStringLiteral("nfserie")).trimmed());
    DBEditParCod->setText(QString::number(n->inteiro(QStringLiteral("parcod"))));
    EditParDes->setText(n->texto(QStringLiteral("pardes")));
    EditParFan->setText(n->texto(QStringLiteral("parfan")));
    Mnfobs->setPlainText(TServicoComplemento::ObservacaoBase(nfcod));
    // choosing again discards the items copied before
    m_base = TServicoComplemento::ItensBase(nfcod);
    // From here on the two lists differ only by what the user edits, and they are paired by row:
    // line n of one is compared with line n of the other.
    m_atuais = m_base;
    mostrarItens();
}

// Rebuilds the grid from m_atuais. Each item costs two queries on the product table, so this is
// meant for a change of the whole list, not for a single cell.
void TFormComplICMS::mostrarItens()
{
    m_preenchendo = true;
    // Removes the rows but keeps the column titles, which clear() would drop as well.
    m_itens->setRowCount(0);
    for (const auto &i : m_atuais) {
        QList<QStandardItem *> linha;
        const QString prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.produto));
        const QString ref = ValorTexto(SelecionarValor(QStringLiteral("select proref from pro where procod = :0"), i.produto));
        for (const QString &t : {QString::number(i.produto), ref, QString(), prodes, i.embalagemDes}) {
            auto *c = new QStandardItem(t);
            // The first five cells are locked one by one. The value cells stay editable and obey
            // the grid's edit triggers, which definirInsercao turns off outside an entry.
            c->setEditable(false);
            linha << c;
        }
        for (const auto &col : kColunasComplemento) linha << new QStandardItem(valorCompl(i.*col.campo));
        m_itens->appendRow(linha);
    }
    m_preenchendo = false;
}

// Writes an edited cell back to its item. Column 6 stores the ICMS rate and then recalculates
// vlICMS (column 7) from bcICMS; column 9 does the same for vlST (column 10). Editing a base in
// column 5 or 8 recalculates nothing, and a value typed straight into 7 or 10 is kept as typed.
void TFormComplICMS::itemAlterado(int linha, int coluna)
{
    if (linha < 0 || size_t(linha) >= m_atuais.size() || coluna < kPrimeiraEditavelCompl) return;
    TItemComplemento &i = m_atuais[size_t(linha)];
    // Must be a copy taken before the assignment: i refers to the element inside m_atuais and is
    // about to change.
    const TItemComplemento antes = i;
    i.*kColunasComplemento[coluna - kPrimeiraEditavelCompl].campo = TextoParaValor(m_itens->item(linha, coluna)->text());
    // leaving a rate computes its value
    if (coluna == 6) i.vlICMS = TServicoComplemento::ValorPelaAliquota(i.bcICMS, i.aliqICMS);
    if (coluna == 9) i.vlST = TServicoComplemento::ValorPelaAliquota(i.bcST, i.aliqST);
    // The service is given the edited line twice, against the line as copied from the invoice and
    // against the line as it was before this edit.
    TServicoComplemento::MarcarAlteracao(m_base[size_t(linha)], i);
    TServicoComplemento::MarcarAlteracao(antes, i);
    // setText fires itemChanged again. Without the flag the form would re-enter this method for
    // columns 7 and 10 and read the two-decimal text back over the calculated values.
    m_preenchendo = true;
    m_itens->item(linha, 7)->setText(valorCompl(i.vlICMS));
    m_itens->item(linha, 10)->setText(valorCompl(i.vlST));
    m_preenchendo = false;
}

// Starts from the imported structure so that values from the file with no field on screen are
// kept, then lays the screen and the current items over it. ImportarXML uses the same result as
// its starting point.
TDadosComplemento TFormComplICMS::Dados() const
{
    TDadosComplemento d = m_importado;
    d.tipo = m_tipo;
    d.operacao = DBEdit1->text().toInt();
    d.notaBase = m_notaBase;
    if (m_tipo == tcEntrada) {
        // toInt gives 0 for text with a thousands separator, so the comma is removed first:
        // "12,345" becomes 12345.
        d.numero = DBEditNFComplNum->text().remove(QLatin1Char(',')).toInt();
        d.serie = DBEditNFComplSerie->text().trimmed();
    }
    d.observacao = Mnfobs->toPlainText();
    d.itens = m_atuais;
    return d;
}

// Returns nothing, so the mode tells the outcome: m_inserindo stays true when the right is
// missing, the question is not answered yes or the service throws an Excecao, and what was typed
// remains for correction.
void TFormComplICMS::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esse Complemento de Nota Fiscal?"), tmConfirmacao) != mrYes) return;
    TServicoComplemento s;
    int nf = 0;
    try {
        nf = s.Gravar(Dados());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    mostrarSalvo(nf);
}

void TFormComplICMS::mostrarSalvo(int nfcod)
{
    // Comes before the query so that the entry is over even if the invoice cannot be read back;
    // otherwise Gravar would stay enabled for a complement already stored.
    definirInsercao(false);
    auto n = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfopnfcod, nfdevolnfcod, nfobs from nf where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, EmpresaAtual});
    if (n->vazia()) return;
    DBEditNFComplNum->setText(QString::number(n->inteiro(QStringLiteral("nfnum"))));
    DBEditNFComplSerie->setText(n->texto(QStringLiteral("nfserie")).trimmed());
    DBEdit1->setText(QString::number(n->inteiro(QStringLiteral("nfopnfcod"))));
    // Items are about to be listed, so the field's check compares its text with this value on
    // leaving. Without the update, merely passing through the field could restore an older
    // operation and show the warning.
    m_operacaoLembrada = DBEdit1->text();
    Mnfobs->setPlainText(n->texto(QStringLiteral("nfobs")));
    m_atuais = TServicoComplemento::ItensDaNota(nfcod);
    m_base = m_atuais;
    mostrarItens();
}

void TFormComplICMS::Buscar()
{
    // the search dialog over the company's complements of the window's kind; the chosen one
    // shows read-only
    QLineEdit codigo(this);
    codigo.hide();
    // The search supplies :0, the text being looked for, and the list passed below fills :1 to :3
    // with company, operation type and direction. Unlike the check on typing an operation, opnfsit
    // is not tested, so complements whose operation now has 'I' are still found.
    const QString sql = QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes as Razao from nf "
                                       "join par on cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 and parcod = nfparcod "
                                       "join opnf on opnftopnfcod in (:2) and opnfnat = :3 and opnfcod = nfopnfcod order by nfcod");
    if (!PesquisarCodigo(nullptr, {&codigo}, {}, sql, false, true, true,
                         {EmpresaAtual, TipoOperacaoParaCodigo(tpoIC), m_tipo == tcSaida ? QStringLiteral("S") : QStringLiteral("E")}))
        return;
    if (codigo.text().toInt() > 0) mostrarSalvo(codigo.text().toInt());
}

// Each requirement has its own message and is checked before the import routine is called. The
// routine works on a local copy, so a false result leaves the screen and the items as they were.
void TFormComplICMS::ImportarXML()
{
    if (!m_inserindo || m_tipo != tcEntrada) return;
    if (DBEditParCod->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor da Nota fiscal Base antes de importar o arquivo XML."), tmAdvertencia);
        return;
    }
    if (m_notaBase <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Nota fiscal Base antes de importar o arquivo XML."), tmAdvertencia);
        return;
    }
    if (DBEdit1->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."), tmAdvertencia);
        return;
    }
    // The status is trimmed before comparing, so padding in the column cannot let a "G" operation
    // through.
    if (ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), DBEdit1->text().toInt())).trimmed() ==
        QLatin1String("G")) {
        MostrarMensagem(QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou \"Gerencial Contábil\"."),
                        tmAdvertencia);
        return;
    }
    if (!importadorComplemento()) {
        MostrarMensagem(QStringLiteral("Importação de XML indisponível."), tmAdvertencia);
        return;
    }
    TDadosComplemento d = Dados();
    // Disabled while the routine runs, so a second click cannot start another import if it shows a
    // dialog of its own.
    tbImportarXML->setEnabled(false);
    const bool ok = importadorComplemento()(this, d);
    tbImportarXML->setEnabled(m_inserindo);
    if (!ok) return;
    // the file's values replace what was typed, all at once
    m_importado = d;
    m_atuais = d.itens;
    DBEditNFComplNum->setText(QString::number(d.numero));
    DBEditNFComplSerie->setText(d.serie);
    mostrarItens();
}

// DBEdit22 is read-only, so the space has no use as text there. It is swallowed even outside an
// entry, when no list opens; other keys and objects go on to the base class.
bool TFormComplICMS::eventFilter(QObject *objeto, QEvent *evento)
{
    // a space in the base invoice's number while entering opens the list of base invoices
    if (objeto == DBEdit22 && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        if (m_inserindo) ExecutarTratandoExcecao([this] { escolherNotaBase(); });
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// The callback saves and then reports through m_inserindo whether that worked. A declined question
// or a failed save leaves it true, and a false answer from ConfirmarSaidaComDigitacao keeps the
// window open.
void TFormComplICMS::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaComDigitacao(m_inserindo, [this] {
            Gravar();
            return !m_inserindo;
        })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// Escape goes back one step at a time. During an entry on the invoice page the first press, once
// confirmed, drops the items and ends the entry, the second returns to the choice of kind and the
// third closes the window.
void TFormComplICMS::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // Zeroed through the reference, so the caller sees the key as consumed in every branch,
        // including when the user decides to go on with the entry.
        tecla = 0;
        if (m_inserindo) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
                m_atuais.clear();
                mostrarItens();
                definirInsercao(false);
            }
        } else if (PageControl->currentWidget() == TSNotaFiscal) {
            m_wizard->IrParaPagina(0);
        } else {
            close();
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
