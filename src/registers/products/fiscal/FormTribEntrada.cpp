/*
 * Edits the entry tax rules of products, supplier by supplier, in memory until they are saved.
 * Selecionar loads the rules and suppliers that match the filters, and mostrarRegras shows the
 * rules of the current supplier, with m_linhas tying each grid row to its place in m_regras. In
 * edit mode, typed cells and codes picked from a list both end in DefinirValoresLinha, which
 * checks the codes, updates the rule and redraws the row. Gravar hands over the full list of
 * rules, not just the supplier on screen, then leaves edit mode and reloads. m_preenchendo marks
 * cell changes made by the form itself.
 */
#include "registers/products/fiscal/FormTribEntrada.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "framework/text/TextoParaValor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The rule grid's lookups: an entry operation, an entry CFOP, a CST.
const char *const kSQLOpnf = "select Cast(opnfdes as varchar(200)) from opnf where opnfcod=:0 and opnfnat='E'";
const char *const kListaOpnf = "select opnfcod,Cast(opnfdes as varchar(200)) from opnf where opnfdes like :0 and opnfnat='E' order by opnfdes";
const char *const kSQLCfop = "select Cast(cfopdes as varchar(200)) from cfop where cfopcod=:0 and cfopnat='E'";
const char *const kListaCfop = "select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes like :0 and cfopnat='E' order by cfopdes";
const char *const kSQLCst = "select cast(csttributacao as varchar(254)) as Descricao from cst where cstcod=:0";
const char *const kListaCst = "select cstcod as CST,cast(csttributacao as varchar(254)) AS Descricao from cst where csttributacao like :0 "
                              "order by cstcod,csttributacao;";

// The order is that of the grid's columns; the header labels and the texts in atualizarLinha
// follow it by position, so a new column has to be added at the same place in all three. The last
// name is the column count, 12.
enum ColunaTribEntr { cProCod, cProDes, cOpnf, cOpnfDes, cAliq, cAliqBenef, cAliqST, cIVA, cCFOP, cCFOPDes, cCST, cCSTDes, cTotalTribEntr };

QToolButton *BotaoTribEntr(QToolBar *barra, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

QTableWidgetItem *ItemTribEntr(const QString &texto, bool editavel)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Zero is shown as an empty cell, and lerCelula reads an empty cell back as zero, so the two
// agree.
QString ValorTribEntr(const Decimal &d) { return d == Decimal(0) ? QString() : FormatarNumero(QStringLiteral("#,##0.00##"), d); }

} // namespace

TFormTribEntrada::TFormTribEntrada(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTribEntrada"));
    setWindowTitle(QStringLiteral("Tributação de Entrada"));
    definirKeyPreview(true);   // F7/F8 and Esc reach FormKeyDown from the grid
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("TRIBUTAÇÃO DE ENTRADA[v23.09.13.01]"), corpo()));
    auto *barra = new QToolBar(corpo());
    tbSelecionar = BotaoTribEntr(barra, QStringLiteral("&Selecionar"));
    tbAlterar = BotaoTribEntr(barra, QStringLiteral("&Alterar"));
    tbGravar = BotaoTribEntr(barra, QStringLiteral("&Gravar"));
    tbSair = BotaoTribEntr(barra, QStringLiteral("&Sair"));
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    tbAlterar->setObjectName(QStringLiteral("tbAlterar"));
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbSair->setObjectName(QStringLiteral("tbSair"));
    // the entry rules are only altered: editing them and saving them both need the alter right
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    layout->addWidget(barra);

    Paginas = new QTabWidget(corpo());
    auto *filtros = new QWidget(Paginas);
    auto *lf = new QFormLayout(filtros);
    // each filter: the code, its list button and its read-only description(s)
    struct LinhaFiltro {
        QLineEdit *codigo;
        QToolButton *botao;
        QList<QWidget *> descricoes;
    };
    // Builds one filter row and derives the object names from the given name. "Fornecedor" with
    // two descriptions gives EditFornecedor, bbFornecedor, EditFornecedorDes and
    // EditFornecedorDes2; the first description has no number.
    const auto edit = [&](const QString &rotulo, const QString &nome, int descricoes = 1) {
        auto *linha = new QWidget(filtros);
        auto *hl = new QHBoxLayout(linha);
        hl->setContentsMargins(0, 0, 0, 0);
        auto *e = new QLineEdit(linha);
        e->setObjectName(QStringLiteral("Edit") + nome);
        // Nine digits at most, so the largest code, 999999999, still fits the int that filtro()
        // converts it to.
        e->setMaxLength(9);
        e->setFixedWidth(90);
        auto *b = new QToolButton(linha);
        b->setObjectName(QStringLiteral("bb") + nome);
        b->setText(QStringLiteral("..."));
        // Neither the button nor the descriptions take focus, so Tab goes from one code straight
        // to the next.
        b->setFocusPolicy(Qt::NoFocus);
        hl->addWidget(e);
        hl->addWidget(b);
        LinhaFiltro l{e, b, {}};
        for (int i = 0; i < descricoes; ++i) {
            auto *d = new QLineEdit(linha);
            d->setObjectName(QStringLiteral("Edit") + nome + QStringLiteral("Des") + (i ? QString::number(i + 1) : QString()));
            d->setReadOnly(true);
            d->setFocusPolicy(Qt::NoFocus);
            hl->addWidget(d, 1);
            l.descricoes << d;
        }
        lf->addRow(rotulo, linha);
        return l;
    };
    // Ties a filter to two queries: one that describes a typed code and one that lists the
    // choices. The texts are turned into QString and captured by value, so the callback does not
    // depend on this lambda's locals. The lookup is returned so that a caller can add parameters,
    // as the product filter does.
    const auto lookup = [](const LinhaFiltro &l, const char *descrever, const char *listar) {
        const QString sqlDescricao = QString::fromUtf8(descrever), sqlLista = QString::fromUtf8(listar);
        TCriadorLookup *c = TCriadorLookup::Create(l.codigo, l.descricoes, l.botao, [=](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? sqlDescricao : sqlLista;
        });
        TCompCtrl::Create(l.codigo)->SomenteNumeros();
        return c;
    };
    const LinhaFiltro forn = edit(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 2);
    lookup(forn, "select pardes, parfan from par join forn on forparcod = parcod where parcod=:0",
           "select parcod as Código, pardes as Razão, parfan as Fantasia from par join forn on forparcod = parcod "
           "where pardes like :0 order by pardes");
    const LinhaFiltro ce = edit(QStringLiteral("Cat. Comissão"), QStringLiteral("CeCod"));
    lookup(ce, "select cedes from ce where cecod=:0", "select cecod,cedes from ce where cedes like :0 order by cedes");
    const LinhaFiltro app = edit(QStringLiteral("Aplicação"), QStringLiteral("AppCod"));
    lookup(app, "select appdes from app where appcod=:0", "select appcod,appdes from app where appdes like :0 order by appdes");
    const LinhaFiltro dep = edit(QStringLiteral("Departamento"), QStringLiteral("DepCod"));
    const LinhaFiltro sec = edit(QStringLiteral("Seção"), QStringLiteral("SecpCod"));
    const LinhaFiltro cat = edit(QStringLiteral("Categoria"), QStringLiteral("CatCod"));
    const LinhaFiltro scat = edit(QStringLiteral("SubCategoria"), QStringLiteral("ScatCod"));
    auto des = [](const LinhaFiltro &l) { return qobject_cast<QLineEdit *>(l.descricoes.front()); };
    // These four filters share one lookup object instead of going through lookup(), so their
    // digits-only rule is set separately in the loop below.
    Departamentalizacao = new TCriadorLookUpDepartamentalizacao(dep.codigo, des(dep), dep.botao, sec.codigo, des(sec), sec.botao, cat.codigo,
                                                                des(cat), cat.botao, scat.codigo, des(scat), scat.botao, this);
    for (const LinhaFiltro *l : {&dep, &sec, &cat, &scat}) TCompCtrl::Create(l->codigo)->SomenteNumeros();
    // a product with its principal packaging, stocked in the current company (bound as ":1"; values
    // bind in the order their marks stand in the text, so ":0" comes first)
    const LinhaFiltro pro = edit(QStringLiteral("Produto"), QStringLiteral("Produto"));
    lookup(pro, "select prodes from pro join est on estprocod = procod where procod=:0 and estempparcod = :1",
           "select procod as Código, prodes as Descrição, uvedes as Embalagem from pro "
           "join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod "
           "where prodes like :0 and estempparcod = :1 order by prodes")
        ->ParametrosAdicionais = {EmpresaAtual};
    EditFornecedor = forn.codigo;
    EditCeCod = ce.codigo;
    EditAppCod = app.codigo;
    EditDepCod = dep.codigo;
    EditSecpCod = sec.codigo;
    EditCatCod = cat.codigo;
    EditScatCod = scat.codigo;
    EditProduto = pro.codigo;
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), filtros);
    auto *ls = new QHBoxLayout(situacao);
    rbNaoTributado = new QRadioButton(QStringLiteral("Não tributado"), situacao);
    rbTributado = new QRadioButton(QStringLiteral("Tributado"), situacao);
    rbTodos = new QRadioButton(QStringLiteral("Todos"), situacao);
    for (QRadioButton *rb : {rbNaoTributado, rbTributado, rbTodos}) ls->addWidget(rb);
    // The starting choice is to show products with and without a rule.
    rbTodos->setChecked(true);
    lf->addRow(situacao);
    Paginas->addTab(filtros, QStringLiteral("Filtros"));

    auto *resultado = new QWidget(Paginas);
    auto *lr = new QVBoxLayout(resultado);
    GradeFornecedores = new QTableWidget(0, 3, resultado);
    GradeFornecedores->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Razão"), QStringLiteral("Fantasia")});
    GradeFornecedores->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeFornecedores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lr->addWidget(GradeFornecedores, 1);
    auto *grupo = new QGroupBox(QStringLiteral("Tributação"), resultado);
    auto *lg = new QVBoxLayout(grupo);
    GradeRegras = new QTableWidget(0, cTotalTribEntr, grupo);
    GradeRegras->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("OPNF"), QStringLiteral("Operação"),
                                            QStringLiteral("Alíq ICMS"), QStringLiteral("Alíq ICMS Benef."), QStringLiteral("Alíq ICMS ST"),
                                            QStringLiteral("IVA"), QStringLiteral("CFOP"), QStringLiteral("Descrição CFOP"), QStringLiteral("CST"),
                                            QStringLiteral("Descrição CST")});
    lg->addWidget(GradeRegras);
    lr->addWidget(grupo, 2);
    Paginas->addTab(resultado, QStringLiteral("Resultado"));
    layout->addWidget(Paginas);
    StatusBar1->definirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( somente os não informados)"));
    StatusBar1->definirTextoPainel(1, QStringLiteral("Ctrl pressionado executa para todos os Fornecedores selecionados"));

    connect(tbSelecionar, &QToolButton::clicked, this, &TFormTribEntrada::Selecionar);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormTribEntrada::Alterar);
    connect(tbGravar, &QToolButton::clicked, this, &TFormTribEntrada::Gravar);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Skipped while Selecionar fills the supplier list, when the current row may change before the
    // list is complete.
    connect(GradeFornecedores, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_preenchendo) mostrarRegras();
    });
    // Only changes that come from the user are read back; texts and colours set by the form raise
    // the same signal.
    connect(GradeRegras, &QTableWidget::cellChanged, this, [this](int l, int c) {
        if (!m_preenchendo) lerCelula(l, c);
    });
    definirModoEdicao(false);
    // Has to follow definirModoEdicao(false), which enables this button. It stays disabled until a
    // selection has been made, since there is nothing to alter yet.
    tbAlterar->setEnabled(false);
}

// Collects the filters as they stand on the page. An empty code field converts to 0.
FiltroTributacaoEntrada TFormTribEntrada::filtro() const
{
    FiltroTributacaoEntrada f;
    f.situacao = rbNaoTributado->isChecked() ? FiltroTributacaoEntrada::NaoTributado
                 : rbTributado->isChecked()  ? FiltroTributacaoEntrada::Tributado
                                             : FiltroTributacaoEntrada::Todos;
    f.fornecedor = EditFornecedor->text().toInt();
    f.categoriaComissao = EditCeCod->text().toInt();
    f.aplicacao = EditAppCod->text().toInt();
    f.departamento = EditDepCod->text().toInt();
    f.secao = EditSecpCod->text().toInt();
    f.categoria = EditCatCod->text().toInt();
    f.subcategoria = EditScatCod->text().toInt();
    f.produto = EditProduto->text().toInt();
    return f;
}

void TFormTribEntrada::Selecionar()
{
    // A reload would replace m_regras and lose what was typed, so it is refused during edit.
    // Callers that want to reload must leave edit mode first, as Gravar and the Esc key do.
    if (m_edicao) return;
    // One filter object serves both queries, so the suppliers and the rules are chosen by the same
    // conditions even if a field changes later.
    const FiltroTributacaoEntrada f = filtro();
    m_regras = CarregarTributacaoEntrada(f);
    m_fornecedores = FornecedoresTributacaoEntrada(f);
    m_preenchendo = true;
    GradeFornecedores->setRowCount(0);
    for (const FornecedorTributacaoEntrada &x : m_fornecedores) {
        const int l = GradeFornecedores->rowCount();
        GradeFornecedores->insertRow(l);
        GradeFornecedores->setItem(l, 0, ItemTribEntr(QString::number(x.parcod), false));
        GradeFornecedores->setItem(l, 1, ItemTribEntr(x.pardes, false));
        GradeFornecedores->setItem(l, 2, ItemTribEntr(x.parfan, false));
    }
    m_preenchendo = false;
    if (GradeFornecedores->rowCount() > 0) GradeFornecedores->setCurrentCell(0, 0);
    // Also redraws the rules through mostrarRegras, which empties the rule grid when no supplier
    // was found.
    definirModoEdicao(false);
    Paginas->setCurrentIndex(1);
}

// Rebuilds the rule grid for the current supplier from m_regras, without going to the database, so
// unsaved values survive a change of supplier. m_linhas is rebuilt with it: if the rules belong to
// suppliers 10, 20 and 10 and supplier 10 is current, it holds 0 and 2, and grid row 1 stands for
// m_regras[2].
void TFormTribEntrada::mostrarRegras()
{
    m_preenchendo = true;
    GradeRegras->setRowCount(0);
    m_linhas.clear();
    const int atual = GradeFornecedores->currentRow();
    // With no valid current row, -1 is used as the supplier code so that the grid ends up empty.
    const int parcod = atual >= 0 && atual < m_fornecedores.size() ? m_fornecedores[atual].parcod : -1;
    for (int i = 0; i < m_regras.size(); ++i) {
        const RegraTributacaoEntrada &r = m_regras[i];
        if (r.parcod != parcod) continue;
        const int l = GradeRegras->rowCount();
        GradeRegras->insertRow(l);
        // Must come before atualizarLinha, which finds the rule through m_linhas.
        m_linhas << i;
        for (int c = 0; c < cTotalTribEntr; ++c) {
            // The product and the three descriptions stay read-only even in edit mode;
            // descriptions follow from their codes.
            const bool editavel = m_edicao && c != cProCod && c != cProDes && c != cOpnfDes && c != cCFOPDes && c != cCSTDes;
            GradeRegras->setItem(l, c, ItemTribEntr(QString(), editavel));
        }
        atualizarLinha(l);
    }
    m_preenchendo = false;
}

// The row's texts written into its cells in place (this also runs inside a cell's own change
// signal, where the items must stay).
void TFormTribEntrada::atualizarLinha(int l)
{
    // The earlier value is put back at the end instead of false, because mostrarRegras calls this
    // for each row with the flag already set. Clearing it after the first row would make the
    // following rows look like typing.
    const bool antes = m_preenchendo;
    m_preenchendo = true;
    const RegraTributacaoEntrada &r = m_regras[m_linhas[l]];
    // Operation and CFOP codes of 0 are shown blank, while the CST is text and is shown as it is.
    const QString textos[cTotalTribEntr] = {QString::number(r.procod), r.prodes, r.opnfcod > 0 ? QString::number(r.opnfcod) : QString(),
                                            r.opnfdes, ValorTribEntr(r.aliqicms), ValorTribEntr(r.aliqicmsbenef), ValorTribEntr(r.aliqicmsst),
                                            ValorTribEntr(r.iva), r.cfopcod > 0 ? QString::number(r.cfopcod) : QString(), r.cfopdes,
                                            r.csticms, r.csttributacao};
    for (int c = 0; c < cTotalTribEntr; ++c) {
        QTableWidgetItem *item = GradeRegras->item(l, c);
        item->setText(textos[c]);
        item->setForeground(r.presente ? palette().text() : QBrush(Qt::red));   // rows without a rule in red
    }
    m_preenchendo = antes;
}

// Switches the form between browsing and editing. During edit the filters, the selection and the
// exit button are disabled, which leaves Gravar or a confirmed Esc as the ways back to browsing.
void TFormTribEntrada::definirModoEdicao(bool edicao)
{
    // Set before mostrarRegras runs, because that method reads it to decide which cells can be
    // edited.
    m_edicao = edicao;
    Paginas->widget(0)->setEnabled(!edicao);
    tbSelecionar->setEnabled(!edicao);
    tbSair->setEnabled(!edicao);
    tbAlterar->setEnabled(!edicao);
    tbGravar->setEnabled(edicao);
    GradeRegras->setEditTriggers(edicao ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // The rows are rebuilt since the editable flag belongs to each item and is set when the item
    // is created.
    mostrarRegras();
}

void TFormTribEntrada::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_edicao) definirModoEdicao(true);
}

void TFormTribEntrada::AbrirListaCelula(int linha, int coluna)
{
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    const char *lista = coluna == cOpnf ? kListaOpnf : coluna == cCFOP ? kListaCfop : coluna == cCST ? kListaCst : nullptr;
    if (!lista) return;
    // These two fields are never shown; they just receive the code and description picked in the
    // search.
    QLineEdit cod, des;
    if (!PesquisarCodigoSemFonte({&cod}, {&des}, QString::fromUtf8(lista), false) || cod.text().trimmed().isEmpty()) return;
    // Works on a copy and changes one code, then goes through DefinirValoresLinha so that a picked
    // code is checked and described just like a typed one.
    RegraTributacaoEntrada v = m_regras[m_linhas[linha]];
    if (coluna == cOpnf) v.opnfcod = cod.text().trimmed().toInt();
    else if (coluna == cCFOP) v.cfopcod = cod.text().trimmed().toInt();
    else v.csticms = cod.text().trimmed();
    DefinirValoresLinha(linha, v);
}

// Takes a cell the user has changed into its rule. It starts from a copy of the current rule, so
// the other columns keep their values. Text that is not a number counts as 0 in the operation and
// CFOP columns.
void TFormTribEntrada::lerCelula(int linha, int coluna)
{
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    RegraTributacaoEntrada v = m_regras[m_linhas[linha]];
    const QString texto = GradeRegras->item(linha, coluna) ? GradeRegras->item(linha, coluna)->text().trimmed() : QString();
    const auto valor = [&] { return texto.isEmpty() ? Decimal(0) : TextoParaValor(texto); };
    switch (coluna) {
    case cOpnf: v.opnfcod = texto.toInt(); break;
    case cAliq: v.aliqicms = valor(); break;
    case cAliqBenef: v.aliqicmsbenef = valor(); break;
    case cAliqST: v.aliqicmsst = valor(); break;
    case cIVA: v.iva = valor(); break;
    case cCFOP: v.cfopcod = texto.toInt(); break;
    case cCST: v.csticms = texto; break;
    default: return;
    }
    DefinirValoresLinha(linha, v);
}

// Common end of typing and picking. The values are completed in the copy v, while r still holds
// the row's previous values, which are needed to restore a refused code. Nothing reaches r until
// the three codes have been settled.
void TFormTribEntrada::DefinirValoresLinha(int linha, const RegraTributacaoEntrada &valores)
{
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    RegraTributacaoEntrada v = valores;
    RegraTributacaoEntrada &r = m_regras[m_linhas[linha]];
    // each code must be an entry operation, an entry CFOP or a CST; one not found keeps the row's
    const auto descrever = [](const QString &sql, const QVariant &codigo, bool *achou) {
        *achou = ExisteRegistro(sql, codigo);
        return *achou ? ValorTexto(SelecionarValor(sql, codigo)) : QString();
    };
    bool achou = true;
    // a code not found is refused and its list opened: a code chosen there is taken, else the
    // row keeps its own
    const auto escolher = [](const QString &sqlLista, QString &codigo, QString &descricao) {
        QLineEdit cod, des;
        // When the search is cancelled or returns a blank code, codigo and descricao are left
        // untouched and the caller restores the previous pair.
        if (!PesquisarCodigoSemFonte({&cod}, {&des}, sqlLista, false) || cod.text().trimmed().isEmpty()) return false;
        codigo = cod.text().trimmed();
        descricao = des.text();
        return true;
    };
    // A code of 0 means not informed and is not looked up.
    if (v.opnfcod > 0) {
        v.opnfdes = descrever(QString::fromUtf8(kSQLOpnf), v.opnfcod, &achou);
        if (!achou) {
            MostrarMensagem(QStringLiteral("Código \"OPNF\" inexistente!"), tmAdvertencia);
            QString codigo;
            if (escolher(QString::fromLatin1(kListaOpnf), codigo, v.opnfdes)) v.opnfcod = codigo.toInt();
            else {
                // Code and description go back together, so the row never shows the description of
                // another code.
                v.opnfcod = r.opnfcod;
                v.opnfdes = r.opnfdes;
            }
        }
    }
    if (v.cfopcod > 0) {
        v.cfopdes = descrever(QString::fromUtf8(kSQLCfop), v.cfopcod, &achou);
        if (!achou) {
            MostrarMensagem(QStringLiteral("Código \"CFOP\" inexistente!"), tmAdvertencia);
            QString codigo;
            if (escolher(QString::fromLatin1(kListaCfop), codigo, v.cfopdes)) v.cfopcod = codigo.toInt();
            else {
                v.cfopcod = r.cfopcod;
                v.cfopdes = r.cfopdes;
            }
        }
    }
    if (!v.csticms.trimmed().isEmpty()) {
        v.csttributacao = descrever(QString::fromUtf8(kSQLCst), v.csticms.trimmed(), &achou);
        if (!achou) {
            MostrarMensagem(QStringLiteral("Código \"CST\" inexistente!"), tmAdvertencia);
            // The chosen CST goes straight into the rule because it is kept as text; passing it
            // through a number would turn a code such as "00" into "0".
            if (!escolher(QString::fromLatin1(kListaCst), v.csticms, v.csttributacao)) {
                v.csticms = r.csticms;
                v.csttributacao = r.csttributacao;
            }
        }
    }
    DefinirValoresRegraEntrada(r, v);
    // Redraws from the stored rule, so a refused code disappears from the cell and the new
    // descriptions appear.
    atualizarLinha(linha);
}

// Copies the values of the current row over other rows, either for this supplier or for all
// suppliers loaded, after a confirmation worded for each case.
void TFormTribEntrada::RepetirValores(bool somenteNaoInformados, bool todosFornecedores)
{
    const int linha = GradeRegras->currentRow();
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    const QString pergunta = todosFornecedores ? QStringLiteral("Tem certeza que deseja repetir os valores desse Fornecedor para os demais Fornecedores?")
                                               : QStringLiteral("Tem certeza que deseja repetir os valores desse produto para os demais produtos?");
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return;
    // The source is passed as its index in m_regras, not as the grid row; the two differ as soon
    // as rules of other suppliers come before it.
    RepetirValoresEntrada(m_regras, m_linhas[linha], somenteNaoInformados, todosFornecedores);
    mostrarRegras();
    // Rebuilding the grid loses the current cell, so it is set again on the source row, where a
    // further F7 or F8 would start from.
    GradeRegras->setCurrentCell(linha, cAliq);
}

void TFormTribEntrada::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_edicao) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir?"), tmConfirmacao) != mrYes) return;
    try {
        GravarTributacaoEntrada(m_regras);
    } catch (const std::exception &e) {
        // nothing of this save is stored; the rows keep what was typed, still in edit
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        // An Excecao carries its own message as a QString; any other exception gives its what()
        // text, read as UTF-8.
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Noted before the reload, because Selecionar moves to the first supplier.
    const int fornecedor = GradeFornecedores->currentRow();
    // Edit mode has to end first, or Selecionar would return without loading anything.
    definirModoEdicao(false);
    Selecionar();
    // The reloaded list may be shorter than before, so the old position is used only if it still
    // exists.
    if (fornecedor >= 0 && fornecedor < GradeFornecedores->rowCount()) GradeFornecedores->setCurrentCell(fornecedor, 0);
    MostrarMensagem(QStringLiteral("Tributação de Entrada atualizada com sucesso!"), tmInformacao);
}

// Handles the form's keys ahead of the focused control. Setting tecla to 0 marks a key as used;
// keys not handled here go on to the base class.
void TFormTribEntrada::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // a space on an operation, CFOP or CST cell opens its list
    if (tecla == Qt::Key_Space && m_edicao && GradeRegras->hasFocus()) {   // not while a cell is being typed
        const int coluna = GradeRegras->currentColumn();
        if (coluna == cOpnf || coluna == cCFOP || coluna == cCST) {
            tecla = 0;
            AbrirListaCelula(GradeRegras->currentRow(), coluna);
            return;
        }
    }
    if ((tecla == Qt::Key_F7 || tecla == Qt::Key_F8) && m_edicao) {
        // Which key was pressed has to be kept before tecla is cleared on the next line.
        const bool f8 = tecla == Qt::Key_F8;
        tecla = 0;
        // F8 limits the repeat to values not informed, and Ctrl extends it to the other suppliers;
        // the two can be combined.
        RepetirValores(f8, shift.testFlag(Qt::ControlModifier));
        return;
    }
    if (tecla == Qt::Key_Escape && m_edicao) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir dessa operação?"), tmConfirmacao) == mrYes) {
            definirModoEdicao(false);
            // Reloading from the database is what discards the typed values; leaving edit mode
            // alone would keep them in m_regras.
            Selecionar();
        }
        // Returns even when the user answers no, so during edit Esc does not reach the base class.
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
