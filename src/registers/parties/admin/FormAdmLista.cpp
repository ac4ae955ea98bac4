/*
 * Builds the common parts of the administration windows and runs their shared steps. A derived
 * window calls montarJanela first, because novaAba adds its pages to the page control created
 * there, and montarGrade and montarAplicacao then fill those pages. montarJanela also keeps the
 * data source and the list that FormKeyDown and FormClose use later. Applying changes is split in
 * two: confirmarAplicacao only checks and asks, while aplicarComProgresso only runs the work, so
 * the caller joins them. The free functions at the end build code, combo and municipality inputs
 * for the same windows.
 */
#include "registers/parties/admin/FormAdmLista.h"

#include "framework/core/Excecao.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "registers/parties/representatives/ControlesRCA.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormAdmLista::TFormAdmLista(QWidget *pai) : TFormBase(pai) {}

// Call it once per window, before novaAba: it installs the layout of the body and sets
// PageControl1. The list of buttons has to include "tbSair", which is looked up by name to connect
// the closing.
QVBoxLayout *TFormAdmLista::montarJanela(const QString &nome, const QString &titulo, std::initializer_list<TBotaoBarra> botoes,
                                         const QString &cabecalho, TFonteDados *fonte, TDataSet *saida)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    m_fonte = fonte;
    m_saida = saida;
    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, botoes);
    layout->addWidget(ToolBar1);
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);

    auto *rotulo = new QLabel(cabecalho, corpo());
    rotulo->setObjectName(QStringLiteral("PanelTitulo"));
    rotulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(rotulo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Stretch 1 gives the spare height to the pages, so the toolbar and the heading keep their
    // own.
    layout->addWidget(PageControl1, 1);
    return layout;
}

QWidget *TFormAdmLista::novaAba(const QString &titulo)
{
    auto *aba = new QWidget(PageControl1);
    PageControl1->addTab(aba, titulo);
    return aba;
}

// The page must not have a layout yet, as one is installed on it here. Further rows go into the
// returned layout, where esticar weighs the grid's height against theirs. DBGrid1 and
// GridCustomizado hold one grid per window, so a second call would replace the pointers.
QVBoxLayout *TFormAdmLista::montarGrade(QWidget *p, TFonteDados *fonte, const QList<TColunaGrade> &colunas, int esticar,
                                        const std::function<void(int)> &cliqueTitulo)
{
    auto *l = new QVBoxLayout(p);
    DBGrid1 = new QTableView(p);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1, esticar);
    VincularGrade(DBGrid1, fonte, colunas);
    DBGrid1->setItemDelegate(new TPintorGrade(DBGrid1));
    // before the customised grid, which then leaves the title clicks to this handler
    if (cliqueTitulo) connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, cliqueTitulo);
    GridCustomizado = new TGridCustomizado(DBGrid1);
    return l;
}

QLineEdit *TFormAdmLista::criarLimiteRegistros(QFormLayout *f, QWidget *p, const QString &nome, int maximo, int largura)
{
    QLineEdit *e = CriarEditRCA(p, nome, maximo, largura);
    e->setText(QStringLiteral("1000"));
    TCompCtrl::Create(e)->SomenteNumeros();
    f->addRow(QStringLiteral("Limitar Número de Registros"), e);
    return e;
}

QPushButton *TFormAdmLista::criarBotaoAplicar(QWidget *p, const std::function<void()> &aplicar)
{
    bbAplicar = new QPushButton(QStringLiteral("&Aplicar"), p);
    bbAplicar->setObjectName(QStringLiteral("bbAplicar"));
    // applies the typed changes to every marked row
    protegerAcao(bbAplicar, TDireito::Alterar);
    connect(bbAplicar, &QPushButton::clicked, this, aplicar);
    return bbAplicar;
}

// The bar takes its row at once but stays hidden until aplicarComProgresso shows it. The caller
// keeps the returned pointer to pass it there.
QProgressBar *TFormAdmLista::montarAplicacao(QFormLayout *f, QWidget *p, const QString &nomeProgresso, const std::function<void()> &aplicar)
{
    auto *progresso = new QProgressBar(p);
    progresso->setObjectName(nomeProgresso);
    progresso->setVisible(false);
    f->addRow(progresso);
    f->addRow(criarBotaoAplicar(p, aplicar));
    return progresso;
}

// Writes nothing itself; the caller applies the changes only on true. The question is not asked
// when validar refuses by throwing Excecao, and an exception of another type passes through to the
// caller.
bool TFormAdmLista::confirmarAplicacao(const std::function<void()> &validar)
{
    try {
        validar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    return MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) == mrYes;
}

// The function given as aplicar receives a callback to which it reports the number of rows done so
// far: with total 3 it would report 1, 2 and 3. A total of 0 gives the range 0 to 0, which Qt
// draws as a busy indicator.
int TFormAdmLista::aplicarComProgresso(QProgressBar *progresso, int total, const QList<QWidget *> &travados,
                                       const std::function<int(const std::function<void(int)> &)> &aplicar)
{
    progresso->setRange(0, total);
    progresso->setValue(0);
    progresso->setVisible(true);
    for (QWidget *w : travados) w->setEnabled(false);
    const auto liberar = [&] {
        progresso->setVisible(false);
        for (QWidget *w : travados) w->setEnabled(true);
    };
    int feitos = 0;
    // The release has to run on both paths, otherwise a failure would leave the controls disabled.
    // The bare throw passes on the original exception with its type.
    try {
        feitos = aplicar([progresso](int n) { progresso->setValue(n); });
    } catch (...) {
        liberar();
        throw;
    }
    liberar();
    return feitos;
}

// The result holds record positions counted from 0, not keys, so it is valid only until the list
// is reopened or reordered. Spaces around the mark are ignored, but a lower-case "x" does not
// count.
QList<int> TFormAdmLista::LinhasMarcadas(const TDataSet &lista, const QString &campoMarca)
{
    QList<int> r;
    if (!lista.ativo()) return r;
    const TCampo *marca = lista.localizarCampo(campoMarca);
    if (!marca) return r;
    for (int i = 0; i < lista.quantidadeRegistros(); ++i)
        if (lista.valorNaPosicao(i, *marca).toString().trimmed() == QLatin1String("X")) r << i;
    return r;
}

// Statement and values are replaced together while the list is closed, so the placeholders and
// their values belong to the same filter on opening.
void TFormAdmLista::ReabrirLista(TDataSet &lista, const TFiltroSQL &sql)
{
    lista.fechar();
    lista.definirSQL(sql.sql);
    lista.definirParametros(sql.valores);
    lista.abrir();
}

void TFormAdmLista::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
    // Index 0 is the page added first, so the filter page must be created before the others.
    PageControl1->setCurrentIndex(0);
}

void TFormAdmLista::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The question comes before the base class closes anything. If the user stays, caNone cancels
    // the closing and the base handler is not run.
    if (m_saida && !ConfirmarSaidaForm(this, m_saida)) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

void TFormAdmLista::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_F1) {
        TratarTeclasForm(m_fonte, tecla, TopicoAjuda, this, PageControl1);
        // Zeroing the key marks it as consumed, and the return keeps the base class from handling
        // Esc or F1 a second time.
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

TCodigoLookupRCA LinhaCodigoAdm(QFormLayout *f, QWidget *p, const QString &rotulo, const QString &nome, const QString &sqlDescricao,
                                const QString &sqlLista, QWidget *extra)
{
    const TCodigoLookupRCA c = CriarCodigoLookupRCA(p, nome, sqlDescricao, sqlLista);
    QHBoxLayout *linha = c.linha();
    if (extra) linha->addWidget(extra);
    f->addRow(rotulo, linha);
    return c;
}

// The index is set after the items are added, since an empty combo has no item to select.
QComboBox *CriarComboAdm(QWidget *p, const QString &nome, const QStringList &itens, int atual)
{
    auto *c = new QComboBox(p);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(atual);
    return c;
}

// Gives " sp" as "SP", while "S", "S1" or a null edit gives the empty string.
QString UFDigitadaAdm(const QLineEdit *uf)
{
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    const QString sigla = uf ? uf->text().trimmed().toUpper() : QString();
    return duasLetras.match(sigla).hasMatch() ? sigla : QString();
}

// The list statement must already contain a where clause, because the state condition starts with
// " and " and the order is added behind it. With "SP" typed the condition is " and
// munufsigla='SP'"; without a valid state it is empty and municipalities of every state qualify.
TCodigoLookupRCA CriarMunicipioUFAdm(QWidget *p, const QString &nome, const QString &botao, QLineEdit *uf, const QString &sqlLista)
{
    TCodigoLookupRCA c;
    c.codigo = CriarEditRCA(p, nome, 0, 90);
    c.descricao = CriarDescricaoRCA(p, nome + QStringLiteral("Des"));
    c.botao = CriarBotaoListaRCA(p, botao);
    TCompCtrl::Create(c.codigo)->SomenteNumeros();
    // The callback may run after the state edit is destroyed. QPointer then turns null, and
    // UFDigitadaAdm answers with no state.
    QPointer<QLineEdit> estado(uf);
    TCriadorLookup::Create(c.codigo, {c.descricao}, c.botao, [estado, sqlLista](QWidget *, int tipo, QString &sql) {
        // The state is read at each lookup, so a change in the edit takes effect the next time. It
        // is joined into the text instead of being bound, which is why it has to pass the
        // two-letter check.
        const QString sigla = UFDigitadaAdm(estado);
        const QString condicao = sigla.isEmpty() ? QString() : QStringLiteral(" and munufsigla='") + sigla + u'\'';
        if (tipo == slDescricao) sql = QStringLiteral("select mundes from mun where muncod=:0") + condicao;
        else if (tipo == slLista) sql = sqlLista + condicao + QStringLiteral(" order by mundes;");
    });
    return c;
}
