/*
 * Lets the user filter products, type new real and purchase costs in a grid and apply them
 * together. The filter page is read by filtro(), Selecionar turns it into a query and fills both
 * the grid and Linhas, and DigitarCusto stores what is typed in the two editable columns. Aplicar
 * hands Linhas to AplicarAjusteCusto. Grid row n and Linhas[n] are the same product and must stay
 * aligned. m_preenchendo marks the writes the code itself makes to the grid, so that the change
 * signal does not take them for typing.
 */
#include "purchasing/orders/FormAjusteCusto.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The header labels and the texts built in Selecionar are positional and follow this order;
// ColEmpDes must stay last, as ColEmpDes + 1 = 11 is the column count.
enum ColunaAjusteCusto { ColMarca, ColPro, ColRef, ColDes, ColEmb, ColReal, ColCompra, ColNovoReal, ColNovoCompra, ColEmp, ColEmpDes };

// The pattern also accepts an empty text, so a code can be cleared. The validator checks typing;
// text set by code passes unchecked. Fields given an empty name are reached through their pointers
// alone.
QLineEdit *EditAjusteCusto(QWidget *pai, const char *nome, bool digitos = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (digitos) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QPushButton *BotaoAjusteCusto(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // An auto-default button in a dialog could be pressed by Enter in a field next to it.
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

// No value gives a blank cell; a value is formatted like the current costs beside it.
QString CustoTexto(const std::optional<Decimal> &d) { return d ? d->paraTextoBR(4) : QString(); }

// The NCMs the products use, as text (leading zeros kept), by the register's description.
const char *const kSqlDescricaoNCMAjuste =
    "select n.ncmdes from ncm n where n.ncmnum = cast(:0 as varchar(10)) and exists (select 1 from pro p where p.proncm = n.ncmnum)";
// The join repeats an NCM for each product that has it, and distinct brings it back to one line.
const char *const kSqlListaNCMAjuste =
    "select distinct n.ncmnum as Codigo, n.ncmdes as Descrição from ncm n join pro p on p.proncm = n.ncmnum "
    "where n.ncmdes like :0 order by n.ncmdes";
// The PIS/COFINS CSTs of the logged company's tax regime (":1" the company).
const char *const kSqlDescricaoCstPisCofinsAjuste =
    "select cast(c.cstpiscofins_descricao as varchar(254)) from cstpiscofins c join emp e on e.empregtribcod = c.cstpiscofins_regtribcod "
    "where c.cstpiscofins_cod = cast(:0 as varchar(3)) and e.empparcod = :1";
// :0 is the search text here and the code in the description query above; the company follows as
// :1 through ParametrosAdicionais.
const char *const kSqlListaCstPisCofinsAjuste =
    "select c.cstpiscofins_cod as Codigo, c.cstpiscofins_descricao as Descrição from cstpiscofins c "
    "join emp e on e.empregtribcod = c.cstpiscofins_regtribcod where c.cstpiscofins_descricao like :0 and e.empparcod = :1 "
    "order by c.cstpiscofins_descricao";

} // namespace

TFormAjusteCusto::TFormAjusteCusto(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAjusteCusto"));
    // The form deletes itself when closed, so it must be created with new and no pointer to it may
    // be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ajuste de Custos"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "Selecionar", "Seleciona os produtos"}, BotaoAjuda, BotaoSair}));
    // The buttons are looked up by name in the bar just created, so this cannot move above it.
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto *filtro = new QWidget(PageControl);
    auto *vf = new QVBoxLayout(filtro);
    auto grupo = [filtro, vf](const QString &titulo) {
        auto *g = new QGroupBox(titulo, filtro);
        vf->addWidget(g);
        return new QFormLayout(g);
    };
    // Button and description may be null and are then left out of the row. The description is
    // read-only because the lookup fills it from the code. The layout has no parent until addRow
    // takes it.
    auto codigo = [](QWidget *pai, QLineEdit *cod, QPushButton *bt, QLineEdit *des) {
        auto *h = new QHBoxLayout;
        cod->setMaximumWidth(90);
        h->addWidget(cod);
        if (bt) h->addWidget(bt);
        if (des) {
            des->setReadOnly(true);
            h->addWidget(des, 1);
        }
        (void)pai;
        return h;
    };
    QFormLayout *g = grupo(QStringLiteral("Limitar Número de Registros"));
    EditLimite = EditAjusteCusto(filtro, "EditLimite");
    EditLimite->setText(QStringLiteral("1000"));
    g->addRow(EditLimite);
    g = grupo(QStringLiteral("Fornecedores"));
    EditForCod = EditAjusteCusto(filtro, "EditForCod");
    EditForDes = EditAjusteCusto(filtro, "EditForDes", false);
    BtnFor = BotaoAjusteCusto(filtro, "BtnFor");
    g->addRow(QStringLiteral("Fornecedor"), codigo(filtro, EditForCod, BtnFor, EditForDes));
    g = grupo(QStringLiteral("Departamentalização"));
    EditDeppCod = EditAjusteCusto(filtro, "EditDeppCod");
    EditSecpCod = EditAjusteCusto(filtro, "EditSecpCod");
    EditCatCod = EditAjusteCusto(filtro, "EditCatCod");
    EditScatCod = EditAjusteCusto(filtro, "EditScatCod");
    // These arrays end with the constructor, while the widgets they point to belong to filtro and
    // live on.
    QLineEdit *descricoesClasse[4];
    QPushButton *botoesClasse[4];
    // The order here, department down to subcategory, fixes the index: entry 1 is the section, and
    // the lookup below takes button and description 1 with EditSecpCod.
    const QList<QPair<const char *, QLineEdit *>> classes{
        {"Departamento", EditDeppCod}, {"Seção", EditSecpCod}, {"Categoria", EditCatCod}, {"SubCategoria", EditScatCod}};
    for (int k = 0; k < classes.size(); ++k) {
        descricoesClasse[k] = EditAjusteCusto(filtro, "", false);
        botoesClasse[k] = BotaoAjusteCusto(filtro, "");
        g->addRow(QString::fromUtf8(classes[k].first), codigo(filtro, classes[k].second, botoesClasse[k], descricoesClasse[k]));
    }
    // each its own code lookup, the levels tied together
    new TCriadorLookUpDepartamentalizacao(EditDeppCod, descricoesClasse[0], botoesClasse[0], EditSecpCod, descricoesClasse[1],
                                          botoesClasse[1], EditCatCod, descricoesClasse[2], botoesClasse[2], EditScatCod,
                                          descricoesClasse[3], botoesClasse[3], this);
    g = grupo(QStringLiteral("Tributação"));
    ComboPossuiNCM = new QComboBox(filtro);
    ComboPossuiNCM->setObjectName(QStringLiteral("ComboPossuiNCM"));
    // Item positions are cast to PossuiNCM in filtro(), so the texts must keep the order of that
    // enumeration.
    ComboPossuiNCM->addItems({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    g->addRow(QStringLiteral("Possui NCM"), ComboPossuiNCM);
    EditNCM = EditAjusteCusto(filtro, "EditNCM");
    EditNCMDes = EditAjusteCusto(filtro, "EditNCMDes", false);
    BtnNCM = BotaoAjusteCusto(filtro, "BtnNCM");
    g->addRow(QStringLiteral("NCM"), codigo(filtro, EditNCM, BtnNCM, EditNCMDes));
    EditGtCod = EditAjusteCusto(filtro, "EditGtCod");
    EditGtDes = EditAjusteCusto(filtro, "EditGtDes", false);
    BtnGt = BotaoAjusteCusto(filtro, "BtnGt");
    g->addRow(QStringLiteral("Grupo Trib."), codigo(filtro, EditGtCod, BtnGt, EditGtDes));
    EditCstPisCofins = EditAjusteCusto(filtro, "EditCstPisCofins");
    EditCstPisCofinsDes = EditAjusteCusto(filtro, "EditCstPisCofinsDes", false);
    BtnCstPisCofins = BotaoAjusteCusto(filtro, "BtnCstPisCofins");
    g->addRow(QStringLiteral("CST Pis/Cofins"), codigo(filtro, EditCstPisCofins, BtnCstPisCofins, EditCstPisCofinsDes));
    g = grupo(QStringLiteral("Outros"));
    EditCeCod = EditAjusteCusto(filtro, "EditCeCod");
    EditAppCod = EditAjusteCusto(filtro, "EditAppCod");
    EditFamCod = EditAjusteCusto(filtro, "EditFamCod");
    // commission category, application and family, each with its code lookup
    const struct {
        const char *rotulo;
        QLineEdit *edit;
        // descrever takes the code as :0, listar a search text for its like. The texts hold
        // accented letters, hence the fromUtf8 in the loop.
        const char *descrever, *listar;
    } outros[] = {
        {"Cat. Comissão", EditCeCod, "select cedes from ce where cecod = :0",
         "select cecod as \"Código\", cedes as \"Descrição\" from ce where cedes like :0 order by cedes"},
        {"Aplicação", EditAppCod, "select appdes from app where appcod = :0",
         "select appcod as \"Código\", appdes as \"Descrição\" from app where appdes like :0 order by appdes"},
        {"Família", EditFamCod, "select famdes from fam where famcod = :0",
         "select famcod as \"Código\", famdes as \"Descrição\" from fam where famdes like :0 order by famdes"}};
    for (const auto &o : outros) {
        QLineEdit *descricao = EditAjusteCusto(filtro, "", false);
        QPushButton *botao = BotaoAjusteCusto(filtro, "");
        g->addRow(QString::fromUtf8(o.rotulo), codigo(filtro, o.edit, botao, descricao));
        VincularLookupCodigo(o.edit, botao, QString::fromUtf8(o.descrever), QString::fromUtf8(o.listar), {descricao});
    }
    EditEmpCod = EditAjusteCusto(filtro, "EditEmpCod");
    EditEmpDes = EditAjusteCusto(filtro, "EditEmpDes", false);
    BtnEmp = BotaoAjusteCusto(filtro, "BtnEmp");
    g->addRow(QStringLiteral("Empresa"), codigo(filtro, EditEmpCod, BtnEmp, EditEmpDes));
    g = grupo(QStringLiteral("Busca Avançada"));
    EditTrecho = EditAjusteCusto(filtro, "EditTrecho", false);
    ComboCampo = new QComboBox(filtro);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    // As with ComboPossuiNCM, the position becomes an enumeration value: "NCM" is 2.
    ComboCampo->addItems({QStringLiteral("Descrição Produto"), QStringLiteral("Embalagem"), QStringLiteral("NCM"), QStringLiteral("Nat. Receita")});
    g->addRow(QStringLiteral("Trecho"), EditTrecho);
    g->addRow(QStringLiteral("Campo"), ComboCampo);
    vf->addStretch();
    // Added before the products page, which makes that one index 1, the page Selecionar switches
    // to.
    AdicionarPaginaRolavel(PageControl, filtro, QStringLiteral("Filtro"));

    auto *produtos = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(produtos);
    GridProdutos = new QTableWidget(0, ColEmpDes + 1, produtos);
    GridProdutos->setObjectName(QStringLiteral("GridProdutos"));
    GridProdutos->setHorizontalHeaderLabels({QString(), QStringLiteral("Cod.Prod."), QStringLiteral("Referencia"),
                                             QStringLiteral("Descrição Produto"), QStringLiteral("Embalagem"), QStringLiteral("Custo Real"),
                                             QStringLiteral("Custo Compra"), QStringLiteral("Novo Custo Real"), QStringLiteral("Novo Custo Compra"),
                                             QStringLiteral("Empresa"), QString()});
    GridProdutos->verticalHeader()->hide();
    vp->addWidget(GridProdutos, 1);
    bbAplicar = new QPushButton(QStringLiteral("&Aplicar"), produtos);
    bbAplicar->setObjectName(QStringLiteral("bbAplicar"));
    vp->addWidget(bbAplicar);
    PageControl->addTab(produtos, QStringLiteral("Produtos"));

    // A party counts as a supplier here when fpe has a row for it; another party's code finds no
    // description.
    VincularLookupCodigo(EditForCod, BtnFor,
                         QStringLiteral("select p.pardes, coalesce(p.parfan, '') from par p where p.parcod = :0 "
                                        "and exists (select 1 from fpe where fpeforparcod = p.parcod)"),
                         QStringLiteral("select p.parcod as \"Código\", p.pardes as \"Nome\", coalesce(p.parfan, '') as \"Fantasia\" from par p "
                                        "where exists (select 1 from fpe where fpeforparcod = p.parcod) and p.pardes like :0 order by p.pardes"),
                         {EditForDes});
    VincularLookupCodigo(EditNCM, BtnNCM, QString::fromUtf8(kSqlDescricaoNCMAjuste), QString::fromUtf8(kSqlListaNCMAjuste), {EditNCMDes});
    // EmpresaAtual is read once here, so the lookup keeps to the tax regime of the company logged
    // in when the form was built.
    VincularLookupCodigo(EditCstPisCofins, BtnCstPisCofins, QString::fromUtf8(kSqlDescricaoCstPisCofinsAjuste),
                         QString::fromUtf8(kSqlListaCstPisCofinsAjuste), {EditCstPisCofinsDes})
        ->ParametrosAdicionais = {EmpresaAtual};
    VincularLookupCodigo(EditGtCod, BtnGt, QStringLiteral("select gtdes from gt where gtcod = :0"),
                         QStringLiteral("select gtcod as \"Código\", gtdes as \"Descrição\" from gt where gtdes like :0 order by gtdes"), {EditGtDes});
    VincularLookupCodigo(EditEmpCod, BtnEmp, QStringLiteral("select p.pardes from emp e join par p on p.parcod = e.empparcod where e.empparcod = :0"),
                         QStringLiteral("select p.parcod as \"Código\", p.pardes as \"Empresa\" from emp e join par p on p.parcod = e.empparcod "
                                        "where p.pardes like :0 order by p.pardes"),
                         {EditEmpDes});
    // the logged company at first
    EditEmpCod->setText(QString::number(EmpresaAtual));
    EditEmpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), EmpresaAtual)));

    declararSemGravacao(tbSelecionar);
    protegerAcao(bbAplicar, TDireito::Alterar);
    // Selecionar lets database errors through; the wrapper handles them, since an exception must
    // not leave a Qt slot.
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    LigarBotaoAjuda(this);
    connect(bbAplicar, &QPushButton::clicked, this, [this] { Aplicar(); });
    // cellChanged also fires for cells written by code, so filling and reformatting are skipped
    // through m_preenchendo.
    connect(GridProdutos, &QTableWidget::cellChanged, this, [this](int l, int c) {
        if (m_preenchendo) return;
        if (auto *i = GridProdutos->item(l, c)) DigitarCusto(l, c, i->text());
    });
    connect(GridProdutos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        BuscarNaColunaTabela(GridProdutos, c, QStringLiteral("Busca de Produtos"), QStringLiteral("Produto não encontrado."));
    });
}

// toInt gives 0 for text that is no number, so 0 stands for a code field left blank.
TFiltroAjusteCusto TFormAjusteCusto::filtro() const
{
    TFiltroAjusteCusto f;
    f.limite = EditLimite->text().toInt();
    f.fornecedor = EditForCod->text().toInt();
    f.departamento = EditDeppCod->text().toInt();
    f.secao = EditSecpCod->text().toInt();
    f.categoria = EditCatCod->text().toInt();
    f.subcategoria = EditScatCod->text().toInt();
    f.possuiNCM = static_cast<TFiltroAjusteCusto::PossuiNCM>(ComboPossuiNCM->currentIndex());
    // Kept as text, like the CST below, because a leading zero counts: "01" would become 1 as a
    // number.
    f.ncm = EditNCM->text();
    f.grupoTributacao = EditGtCod->text().toInt();
    f.cstPisCofins = EditCstPisCofins->text();
    f.categoriaComissao = EditCeCod->text().toInt();
    f.aplicacao = EditAppCod->text().toInt();
    f.familia = EditFamCod->text().toInt();
    f.empresa = EditEmpCod->text().toInt();
    f.trecho = EditTrecho->text();
    f.campo = static_cast<TFiltroAjusteCusto::Campo>(ComboCampo->currentIndex());
    f.empresaLogada = EmpresaAtual;
    f.funcionario = ParceiroUsuarioLogado;
    return f;
}

bool TFormAjusteCusto::PossuiAlteracoes() const
{
    for (const TLinhaAjusteCusto &l : Linhas)
        if (l.alterado()) return true;
    return false;
}

// Returns false just when the user keeps the pending costs. A failed query throws instead, and
// since Linhas is cleared after AbrirTabela, the old rows and typed costs survive it.
bool TFormAjusteCusto::Selecionar()
{
    if (PossuiAlteracoes() &&
        MostrarMensagem(QStringLiteral("Algumas ações não foram aplicadas, tem certeza que deseja dispensá-las?"), tmConfirmacao) != mrYes)
        return false;
    const TFiltroSQL sql = SqlAjusteCusto(filtro());
    TConsulta c(sql.sql);
    c.definirParametros(sql.valores);
    AbrirTabela(c);
    Linhas.clear();
    // setItem fires cellChanged, and without the flag the filled cells would reach DigitarCusto.
    m_preenchendo = true;
    GridProdutos->setRowCount(c.quantidadeLinhas());
    for (c.primeiro(); !c.eof(); c.proximo()) {
        TLinhaAjusteCusto l;
        l.produto = c.inteiro(QStringLiteral("procod"));
        l.empresa = c.inteiro(QStringLiteral("estempparcod"));
        l.custoReal = c.decimal(QStringLiteral("estcustoreal"));
        l.custoCompra = c.decimal(QStringLiteral("estcustocompra"));
        Linhas << l;
        // Used as the grid row, so it must match the position just given to l in Linhas.
        const int k = c.linha();
        // The entries stand in ColunaAjusteCusto order; the two blanks before the company are the
        // new costs, empty until typed.
        const QStringList textos{QString(), QString::number(l.produto), c.texto(QStringLiteral("proref")), c.texto(QStringLiteral("prodes")),
                                 c.texto(QStringLiteral("uveun")) + QLatin1Char(' ') + c.texto(QStringLiteral("uvedes")),
                                 l.custoReal.paraTextoBR(4), l.custoCompra.paraTextoBR(4), QString(), QString(), QString::number(l.empresa),
                                 c.texto(QStringLiteral("empresa"))};
        for (int col = 0; col < textos.size(); ++col) {
            auto *i = new QTableWidgetItem(textos[col]);
            // Items are editable by default, so the flag is removed outside the two new-cost
            // columns.
            if (col != ColNovoReal && col != ColNovoCompra) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            GridProdutos->setItem(k, col, i);
        }
    }
    m_preenchendo = false;
    PageControl->setCurrentIndex(1);
    return true;
}

// Takes a typed text into Linhas and writes the cell back as it was stored: 12,34567 is held as
// 12.3457 and shown as 12,3457. Other columns and rows outside Linhas are ignored.
void TFormAjusteCusto::DigitarCusto(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || linha >= Linhas.size() || (coluna != ColNovoReal && coluna != ColNovoCompra)) return;
    // Blank text stays an empty optional, meaning no new cost, which is not the same as typing 0.
    std::optional<Decimal> valor;
    if (!texto.trimmed().isEmpty()) valor = TextoParaValor(texto).arredondado(4);
    (coluna == ColNovoReal ? Linhas[linha].novoCustoReal : Linhas[linha].novoCustoCompra) = valor;
    // Writing the formatted text back changes the cell again; the flag keeps that from calling
    // DigitarCusto a second time.
    m_preenchendo = true;
    GridProdutos->item(linha, coluna)->setText(CustoTexto(valor));
    m_preenchendo = false;
}

// Returns true only after the costs were applied; a missing right, a refused confirmation and a
// caught error give false and leave the grid's rows in place.
bool TFormAjusteCusto::Aplicar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as modificações nos Custos?"), tmConfirmacao) != mrYes) return false;
    try {
        AplicarAjusteCusto(Linhas, this);
    } catch (const std::exception &e) {
        // the typed costs stay in the grid
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Reached on success alone. Emptying both keeps them aligned and leaves nothing pending, so
    // the next Selecionar does not ask about costs already applied.
    Linhas.clear();
    GridProdutos->setRowCount(0);
    MostrarMensagem(kAjusteCustoAplicado, tmInformacao);
    return true;
}

// An open cell editor is a child of the grid and holds the focus itself, so hasFocus() on the grid
// is false then and isAncestorOf covers that case. With the focus elsewhere the base form handles
// the key.
void TFormAjusteCusto::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc and F1 belong to the grid while it has the focus
    if (GridProdutos->hasFocus() || GridProdutos->isAncestorOf(QApplication::focusWidget())) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}
