/*
 * Lets the user choose customers by criteria and then print their address labels or export the
 * list. Filtro collects the typed criteria, SQLMalaDireta turns them into a statement, and m_qmala
 * holds the result that the grid, the labels and the export read. A selection therefore has to be
 * opened before printing does anything. m_layout keeps the label layout last loaded, and
 * carregarLayout changes it together with the two edits that show it. The button handlers do their
 * work inside ExecutarMostrandoErro, where an exception ends the action before the steps after it.
 */
#include "commercial/mailing/FrmMalaDireta.h"

#include "commercial/visits/GradeVisitas.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/search/CodigoDigitado.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The number in a position edit: a text that is no number counts 1.
int PosicaoDigitadaMala(const QLineEdit *e)
{
    // toInt leaves ok false for empty text as well as for letters, so a cleared edit starts at the
    // first label. A typed 0 is a number and passes: the caller turns it into -1, which
    // DistribuirEtiquetas refuses with a message.
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    return ok ? n : 1;
}

// largura is in pixels and tamanho in characters. The object name is the same as the member's name
// throughout the constructor.
QLineEdit *EditCurtoMala(QWidget *pai, const char *nome, int largura, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(largura);
    e->setMaxLength(tamanho);
    return e;
}

} // namespace

TFrmMalaDireta::TFrmMalaDireta(QWidget *pai) : TFormBase(pai), m_qmala(std::make_unique<TDataSet>())
{
    setObjectName(QStringLiteral("FrmMalaDireta"));
    setWindowTitle(QStringLiteral("Mala Direta"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("MALA DIRETA [v26.12.15.01]"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {{"ToolButton1", "Selecionar", "Seleciona os clientes"},
                                                {"tbImprimir", "&Imprimir", "Imprime as etiquetas dos clientes selecionados"},
                                                {"ToolButton4", "Exportar", "Exporta os clientes selecionados"}, BotaoSair}));
    // The buttons are fetched back by the names given to CriarBarraCadastro, so a name changed
    // there has to change here too.
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    ToolButton4 = BotaoBarra(this, QStringLiteral("ToolButton4"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    for (QToolButton *b : {ToolButton1, tbImprimir, ToolButton4}) declararSemGravacao(b);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmMalaDireta::ToolButton1Click);
    connect(tbImprimir, &QToolButton::clicked, this, &TFrmMalaDireta::tbImprimirClick);
    connect(ToolButton4, &QToolButton::clicked, this, &TFrmMalaDireta::ToolButton4Click);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    // The next free row of the grid. A label and its fields share a row because the increment
    // happens only in the second call, when the fields are added.
    int linha = 0;
    // birthday
    Edit1 = EditCurtoMala(filtros, "Edit1", 40, 2);
    TCompCtrl::Create(Edit1)->SomenteNumeros();
    cbMes = new QComboBox(filtros);
    cbMes->setObjectName(QStringLiteral("cbMes"));
    // The blank first item makes the combo's index equal to the month's number, for example
    // "Março" is index 3. Filtro passes the index on as the month, so the items must keep this
    // order.
    cbMes->addItems({QStringLiteral(" "), QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
                     QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                     QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    auto *aniversario = new QHBoxLayout;
    aniversario->addWidget(new QLabel(QStringLiteral("Dia"), filtros));
    aniversario->addWidget(Edit1);
    aniversario->addWidget(new QLabel(QStringLiteral("Mês"), filtros));
    aniversario->addWidget(cbMes);
    aniversario->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Aniversário"), filtros), linha, 0);
    g->addLayout(aniversario, linha++, 1);

    // Captures linha by reference, so rows added through it and rows added directly to the grid
    // keep one common count.
    const auto adicionar = [&](const QString &rotulo, QLayout *campos) {
        g->addWidget(new QLabel(rotulo, filtros), linha, 0);
        g->addLayout(campos, linha++, 1);
    };
    // Both seller rows share these two statements: the first finds the description of a typed
    // code, the second fills the list for a piece of description. Both keep to sellers whose
    // parsit is 'A', so the code of another one brings no description.
    const QString vendedorDes = QStringLiteral("select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0");
    const QString vendedorLista = QStringLiteral("select parcod,pardes from rca join par on rcaparcod=parcod and parsit='A' where pardes like :0 order by pardes");
    adicionar(QStringLiteral("Vendedor"), linhaCodigo(filtros, "EditRCA", EditRCA, EditRCADes, vendedorDes, vendedorLista));
    adicionar(QStringLiteral("Vendedor (Alternativo)"), linhaCodigo(filtros, "EditRCAAlt", EditRCAAlt, EditRCAAltDes, vendedorDes, vendedorLista));
    adicionar(QStringLiteral("Localidade"), linhaCodigo(filtros, "EditLoc", EditLoc, EditLocDes, QStringLiteral("select locdes from loc where loccod =:0"),
                                                         QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes")));
    adicionar(QStringLiteral("Área de Venda"),
              linhaCodigo(filtros, "EditAV", EditAV, EditAVDes, QStringLiteral("select av_descricao from area_venda where av_codigo =:0"),
                          QStringLiteral("select av_codigo,av_descricao from area_venda where av_descricao like :0 order by av_descricao")));
    // the municipality of the typed state (any state while it is empty)
    {
        // The state goes into its own edit ahead of the municipality because it narrows both the
        // municipality's description and its list.
        EditFUF = EditCurtoMala(filtros, "EditFUF", 40, 2);
        TCompCtrl::Create(EditFUF)->SomenteLetras();
        auto *l = new QHBoxLayout;
        l->addWidget(new QLabel(QStringLiteral("UF"), filtros));
        l->addWidget(EditFUF);
        // The state is needed twice in each statement, once to ask whether it is empty and once to
        // compare, hence the marks :1 and :2 with the same value. The cast gives the bare
        // parameter a type in the comparison with ''. The last argument hands back the lookup,
        // which the next statements need.
        l->addLayout(linhaCodigo(filtros, "EditMun", EditMun, EditMunDes, QStringLiteral("select mundes from mun where muncod=:0 and (cast(:1 as varchar(2)) = '' or munufsigla = :2)"),
                                 QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0 and (cast(:1 as varchar(2)) = '' or munufsigla = :2) order by mundes"),
                                 &m_lookupMun),
                     1);
        // Two values for :1 and :2, after the lookup's own :0. They are set here because
        // textChanged has not fired yet; without them the statements would have three marks and
        // one value until a state is typed.
        m_lookupMun->ParametrosAdicionais = {QString(), QString()};
        // Each change replaces both values together: typing "sp" gives {"SP", "SP"}. Upper case is
        // needed because munufsigla is compared as it stands, and Filtro does the same for the
        // selection.
        connect(EditFUF, &QLineEdit::textChanged, this, [this](const QString &uf) {
            const QString u = uf.trimmed().toUpper();
            m_lookupMun->ParametrosAdicionais = {u, u};
        });
        rbCadastro = new QRadioButton(QStringLiteral("Endereço de Cadastro"), filtros);
        rbCadastro->setObjectName(QStringLiteral("rbCadastro"));
        rbEntrega = new QRadioButton(QStringLiteral("Endereço de Entrega"), filtros);
        rbEntrega->setObjectName(QStringLiteral("rbEntrega"));
        rbCadastro->setChecked(true);
        l->addWidget(rbCadastro);
        l->addWidget(rbEntrega);
        adicionar(QStringLiteral("Município"), l);
    }
    adicionar(QStringLiteral("Ramo de Atividade"), linhaCodigo(filtros, "EditRA", EditRA, EditRADes, QStringLiteral("select rades from ra where racod=:0"),
                                                                QStringLiteral("select racod,rades from ra where rades like :0 order by rades")));
    adicionar(QStringLiteral("Grupo"),
              linhaCodigo(filtros, "EditGrupo", EditGrupo, EditGrupoDes, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo=:0"),
                          QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao")));
    adicionar(QStringLiteral("Cliente"),
              linhaCodigo(filtros, "EditCli", EditCli, EditCliDes, QStringLiteral("select pardes from cli join par on cliparcod=parcod and parsit='A' where parcod=:0"),
                          QStringLiteral("select parcod,pardes from cli join par on cliparcod=parcod and parsit='A' where pardes like :0 order by pardes")));
    // last purchase
    const QDate hoje = DataHoraServidor().date();
    // The period starts from the server's date, not the workstation's. addMonths stops at the end
    // of a shorter month, so on 31 March the start is the last day of February.
    DtI = new QDateEdit(hoje.addMonths(-1), filtros);
    DtI->setObjectName(QStringLiteral("DtI"));
    DtF = new QDateEdit(hoje, filtros);
    DtF->setObjectName(QStringLiteral("DtF"));
    CheckQD = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQD->setObjectName(QStringLiteral("CheckQD"));
    // Checked before the toggled signal is connected, so the slot does not run for this first
    // state. That is why the loop below disables the two dates itself.
    CheckQD->setChecked(true);
    {
        auto *l = new QHBoxLayout;
        for (QDateEdit *d : {DtI, DtF}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setEnabled(false);
        }
        // The dates keep their values while disabled and come back as they were. SQLMalaDireta
        // ignores them as long as the box is checked.
        connect(CheckQD, &QCheckBox::toggled, this, [this](bool qualquer) {
            DtI->setEnabled(!qualquer);
            DtF->setEnabled(!qualquer);
        });
        l->addWidget(DtI);
        l->addWidget(new QLabel(QStringLiteral("a"), filtros));
        l->addWidget(DtF);
        l->addWidget(CheckQD);
        l->addStretch(1);
        g->addWidget(new QLabel(QStringLiteral("Última Compra"), filtros), linha, 0);
        g->addLayout(l, linha++, 1);
    }
    cbOrdem = new QComboBox(filtros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    // The items follow the order of TFiltroMalaDireta::Ordem, since Filtro casts the index to it:
    // "Data Ult. Compra" is index 2, which is DataUltimaCompra. A new item needs its place in the
    // enum and in the column array of SQLMalaDireta as well.
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Razão"), QStringLiteral("Data Ult. Compra"), QStringLiteral("Município"), QStringLiteral("UF")});
    rbCresc = new QRadioButton(QStringLiteral("Cresc."), filtros);
    rbCresc->setObjectName(QStringLiteral("rbCresc"));
    rbDecre = new QRadioButton(QStringLiteral("Decre."), filtros);
    rbDecre->setObjectName(QStringLiteral("rbDecre"));
    rbCresc->setChecked(true);
    {
        auto *l = new QHBoxLayout;
        l->addWidget(cbOrdem);
        l->addWidget(rbCresc);
        l->addWidget(rbDecre);
        l->addStretch(1);
        g->addWidget(new QLabel(QStringLiteral("Ordenar por"), filtros), linha, 0);
        g->addLayout(l, linha++, 1);
    }
    layout->addWidget(filtros);

    // the label sheet
    auto *etiquetas = new QGroupBox(QStringLiteral("Etiquetas"), corpo());
    auto *le = new QHBoxLayout(etiquetas);
    EditLayEtiqCod = EditCurtoMala(etiquetas, "EditLayEtiqCod", 60, 9);
    bbLay = CriarBotaoLista(etiquetas, QStringLiteral("bbLay"));
    bbLay->setEnabled(true);
    EditLayEtiqDes = CriarEditDescricao(etiquetas, QStringLiteral("EditLayEtiqDes"));
    // Built by hand and not by linhaCodigo, which would restrict the code's edit to digits.
    auto *lookupLay = VincularLookupCodigo(EditLayEtiqCod, bbLay, QStringLiteral("select confgetiqdes as Descricao from confgetiq where confgetiqid=:0 "),
                                           QStringLiteral("select confgetiqid,confgetiqdes as Descricao from confgetiq where confgetiqdes like :0 order by Descricao "),
                                           {EditLayEtiqDes});
    lookupLay->SomenteNumeros = false;   // a typed text that is no code gets the print's message
    SpeedButton2 = new QToolButton(etiquetas);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("+"));
    SpeedButton2->setToolTip(QStringLiteral("Cadastro Geral de Layouts de Etiquetas"));
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmMalaDireta::SpeedButton2Click);
    EditLinha = EditCurtoMala(etiquetas, "EditLinha", 40, 3);
    EditColuna = EditCurtoMala(etiquetas, "EditColuna", 40, 3);
    // The edits count from 1, as the user sees the sheet, while TPosicaoEtiqueta counts from 0.
    // tbImprimirClick converts in both directions.
    EditLinha->setText(QStringLiteral("1"));
    EditColuna->setText(QStringLiteral("1"));
    le->addWidget(new QLabel(QStringLiteral("Layout"), etiquetas));
    le->addWidget(EditLayEtiqCod);
    le->addWidget(bbLay);
    le->addWidget(EditLayEtiqDes, 1);
    le->addWidget(SpeedButton2);
    le->addWidget(new QLabel(QStringLiteral("Linha"), etiquetas));
    le->addWidget(EditLinha);
    le->addWidget(new QLabel(QStringLiteral("Coluna"), etiquetas));
    le->addWidget(EditColuna);
    layout->addWidget(etiquetas);

    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The fields are defined before the grid is bound and before any statement exists, so their
    // labels come from CamposMalaDireta. The names must be those the statement returns.
    for (const auto &[campo, rotulo] : CamposMalaDireta()) m_qmala->definirCampo(campo).definirRotulo(rotulo);
    m_qmala->definirCampo(QStringLiteral("valor")).definirFormatoExibicao(QStringLiteral("#,#0.00"));
    m_qmala->nome = QStringLiteral("QMala");
    // The source is a child of the form and the data set is a member, so they die at different
    // moments; the destructor deals with that.
    m_fonte = new TFonteDados(m_qmala.get(), this);
    VincularGrade(DBGrid1, m_fonte);
    layout->addWidget(DBGrid1, 1);

    // the company's direct-mail layout
    ExecutarMostrandoErro([this] { carregarLayout(LayoutMalaDiretaEmpresa(EmpresaAtual)); });
    resize(1000, 690);
}

// m_qmala is destroyed as soon as this body ends, but m_fonte, a child object, lives until the
// base class deletes its children. Without the release it would point to a destroyed data set in
// between. The test covers a source that was never created.
TFrmMalaDireta::~TFrmMalaDireta()
{
    // the grid lets go of the data set before it goes
    if (m_fonte) m_fonte->definirDataSet(nullptr);
}

// Makes one code row: edit, list button and description. codigo and descricao are references to
// the form's members and are filled here. The layout returned has no parent, so the caller must
// add it to another one.
QHBoxLayout *TFrmMalaDireta::linhaCodigo(QWidget *pai, const char *nome, QLineEdit *&codigo, QLineEdit *&descricao, const QString &sqlDescricao,
                                         const QString &sqlLista, TCriadorLookup **lookup)
{
    const QString n = QString::fromLatin1(nome);
    codigo = EditCurtoMala(pai, nome, 70, 9);
    // Drops the first four characters of the name, so nome has to begin with "Edit": "EditRCA"
    // gives the button "bbRCA" and the description "EditRCADes".
    auto *botao = CriarBotaoLista(pai, QStringLiteral("bb") + n.mid(4));
    botao->setEnabled(true);
    descricao = CriarEditDescricao(pai, n + QStringLiteral("Des"));
    TCriadorLookup *l = VincularLookupCodigo(codigo, botao, sqlDescricao, sqlLista, {descricao});
    // Digits only, and at most nine of them: the largest code, 999999999, still fits an int.
    TCompCtrl::Create(codigo)->SomenteNumeros();
    // Handed out only on request; the municipality's row asks for it, to change its extra
    // parameters later.
    if (lookup) *lookup = l;
    auto *linha = new QHBoxLayout;
    linha->addWidget(codigo);
    linha->addWidget(botao);
    linha->addWidget(descricao, 1);
    return linha;
}

// Reads the controls without changing them. In the result a code of 0 means that the criterion is
// not used. The first edit with an unusable text ends the reading by exception, so a caller gets
// complete criteria or none.
TFiltroMalaDireta TFrmMalaDireta::Filtro() const
{
    TFiltroMalaDireta f;
    f.vendedorAlternativo = CodigoFiltroDigitado(EditRCAAlt->text(), QStringLiteral("Vendedor (Alternativo)"));
    f.diaAniversario = CodigoFiltroDigitado(Edit1->text(), QStringLiteral("Aniversário"));
    // The edit takes two digits, so up to 99 could arrive here. The day is not checked against the
    // month: 31 with "Fevereiro" passes and simply finds nobody.
    if (f.diaAniversario > 31) throw Excecao(QStringLiteral("O dia informado em \"Aniversário\" não é válido."));
    // Index 0 is the blank item and -1 means no item; both become 0, any month.
    f.mesAniversario = cbMes->currentIndex() > 0 ? cbMes->currentIndex() : 0;
    f.vendedor = CodigoFiltroDigitado(EditRCA->text(), QStringLiteral("Vendedor"));
    f.municipio = CodigoFiltroDigitado(EditMun->text(), QStringLiteral("Município"));
    f.uf = EditFUF->text().trimmed().toUpper();
    f.enderecoEntrega = rbEntrega->isChecked();
    f.cliente = CodigoFiltroDigitado(EditCli->text(), QStringLiteral("Cliente"));
    f.areaVenda = CodigoFiltroDigitado(EditAV->text(), QStringLiteral("Área de Venda"));
    f.grupo = CodigoFiltroDigitado(EditGrupo->text(), QStringLiteral("Grupo"));
    f.localidade = CodigoFiltroDigitado(EditLoc->text(), QStringLiteral("Localidade"));
    f.ramo = CodigoFiltroDigitado(EditRA->text(), QStringLiteral("Ramo de Atividade"));
    f.qualquerData = CheckQD->isChecked();
    f.compraDe = DtI->date();
    f.compraAte = DtF->date();
    // An index of -1, no item chosen, becomes Codigo. SQLMalaDireta uses the value as an array
    // index, so it must not be negative.
    f.ordem = TFiltroMalaDireta::Ordem(std::max(cbOrdem->currentIndex(), 0));
    f.decrescente = rbDecre->isChecked();
    return f;
}

void TFrmMalaDireta::ToolButton1Click()
{
    ExecutarMostrandoErro([this] {
        // Built before the data set is touched: a criterion that raises leaves the list on the
        // screen as it was.
        const TFiltroSQL s = SQLMalaDireta(Filtro());
        m_qmala->fechar();
        // The statement and its values come from the same TFiltroSQL and must be replaced
        // together, as the marks refer to the values by position.
        m_qmala->definirSQL(s.sql);
        m_qmala->definirParametros(s.valores);
        m_qmala->abrir();
        DBGrid1->resizeColumnsToContents();
    });
}

// An id of 0 or less means no layout: m_layout goes back to its defaults and both edits are
// emptied. The layout is read first, so if the reading raises, m_layout and the edits still agree
// with each other.
void TFrmMalaDireta::carregarLayout(int id)
{
    m_layout = id > 0 ? LerLayoutGeralEtiqueta(id) : TLayoutGeralEtiqueta();
    EditLayEtiqCod->setText(id > 0 ? QString::number(id) : QString());
    EditLayEtiqDes->setText(m_layout.descricao);
}

void TFrmMalaDireta::tbImprimirClick()
{
    // Without an open selection, or with an empty one, the button does nothing and shows no
    // message.
    if (!m_qmala->ativo() || m_qmala->vazio()) return;
    ExecutarMostrandoErro([this] {
        const int id = CodigoFiltroDigitado(EditLayEtiqCod->text(), QStringLiteral("Layout"));
        if (id <= 0) throw Excecao(QStringLiteral("Informe o Layout de Etiqueta."));
        // A code equal to the loaded one uses m_layout as it is. Only another code is read, and
        // only then can the company's setting be written; since the reading comes first, a layout
        // that raises there is not stored.
        if (id != m_layout.id) {
            carregarLayout(id);
            // the layout chosen becomes the company's, for who may alter the routine's settings
            if (permiteAcao(TDireito::Alterar)) GravarLayoutMalaDiretaEmpresa(EmpresaAtual, id);
        }
        // From the user's count to the count from 0: "Linha" 2 and "Coluna" 1 become {1, 0}.
        const TPosicaoEtiqueta inicio{PosicaoDigitadaMala(EditLinha) - 1, PosicaoDigitadaMala(EditColuna) - 1};
        // All records of the selection are copied, whichever rows are marked in the grid. The
        // texts are read by record position and kept in a list of their own.
        QList<TEnderecoEtiqueta> enderecos;
        const auto texto = [this](int i, const char *campo) { return m_qmala->valorNaPosicao(i, m_qmala->campo(QString::fromLatin1(campo))).toString(); };
        for (int i = 0; i < m_qmala->quantidadeRegistros(); ++i)
            enderecos.append({texto(i, "pardes"), texto(i, "parfan"), texto(i, "parrua"), texto(i, "parbai"), texto(i, "mundes"), texto(i, "munufsigla"),
                              texto(i, "parcep")});
        // the places first: a layout without labels or a start off the sheet prints nothing
        TPosicaoEtiqueta proxima;
        // Called here for its checks and for proxima; the places it returns are not used, as the
        // drawing computes them again from the same layout, count and start.
        DistribuirEtiquetas(m_layout, int(enderecos.size()), inicio, proxima);
        // The drawing function takes copies of the layout, the addresses and the start, so it
        // depends neither on the form nor on the data set when it runs.
        const TLayoutGeralEtiqueta layout = m_layout;
        ExecutarRvSystemA4(QStringLiteral("Etiquetas"), QPageLayout::Portrait, [layout, enderecos, inicio](TPaginaDesenhada &pagina) {
            DesenharEtiquetasMalaDireta(pagina, layout, enderecos, inicio);
        });
        // Reached only if the printing did not raise, so a failed print keeps the typed start.
        // With three columns and at least two rows, four labels from 1/1 fill the first row and
        // one place of the second, leaving "Linha" 2 and "Coluna" 2.
        EditLinha->setText(QString::number(proxima.linha + 1));
        EditColuna->setText(QString::number(proxima.coluna + 1));
    });
}

void TFrmMalaDireta::ToolButton4Click()
{
    ExecutarMostrandoErro([this] {
        // Exports from the same data set the grid shows, so the file follows the last selection
        // and not criteria typed since.
        TFonteDataSet fonte(*m_qmala);
        TOpcoesExportacao opcoes;
        // CP1252 is the Windows code page for Western European languages, in which each accented
        // Portuguese letter takes one byte.
        opcoes.codificacao = TCodificacaoArquivoTexto::CP1252;
        ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("MalaDireta ")), opcoes);
    });
}

void TFrmMalaDireta::SpeedButton2Click()
{
    // The label layout register is opened by its menu key, so this form does not depend on that
    // form's class.
    ExecutarMostrandoErro([] { AbrirRotinaPorChave(QStringLiteral("frmconfgetiq")); });
}
