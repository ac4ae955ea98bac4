/*
 * Turns a panel of filters into a stock list that can be viewed, exported or printed. filtro()
 * gathers the fields into one TFiltroRelacaoEstoque, which selection and printing both use:
 * tbSelecionarClick turns it into SQL and fills QRelEst, the model behind the grid, while
 * tbImprimirClick hands the same fields to a report as parameters. The export reads QRelEst, so a
 * selection has to come first, and the export and print buttons stay disabled until one returns
 * rows. Combo boxes travel as item indexes, which ties the order of their items to the code that
 * reads the filter.
 */
#include "stock/reports/FrmRelEst.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/reports/RelacaoEstoque.h"
#include "stock/common/GradesEstoque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the model's width and the loop that reads each record, so the statement must deliver
// at least these eight columns, in the order of the grid titles.
constexpr int kColunasRelEst = 8;

// Decimal values drawn as "#,##0.00"; the model keeps the value itself for the export.
class TDelegateDecimal : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &valor, const QLocale &local) const override
    {
        // The exact type is tested because canConvert() is also true for values that merely
        // convert to Decimal; without the metaType check such a value, say an integer code 12,
        // could be drawn with decimals. Other types keep Qt's own text.
        if (valor.canConvert<Decimal>() && valor.metaType() == QMetaType::fromType<Decimal>())
            return FormatarNumero(QStringLiteral("#,##0.00"), valor.value<Decimal>());
        return QStyledItemDelegate::displayText(valor, local);
    }
};

QLineEdit *campoRelEst(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QComboBox *comboRelEst(QWidget *pai, const char *nome, const QStringList &itens, int inicial = 0)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(inicial);
    return c;
}

} // namespace

// Builds the form from top to bottom: toolbar, filters, grid, record count. The edits must exist
// before the lookups built on them, and the four classification lookups before
// LigarDepartamentalizacaoEstoque joins them.
TFrmRelEst::TFrmRelEst(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmRelEst"));
    setWindowTitle(QStringLiteral("Imprimir Relatório de Estoque"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona o estoque"}, {"tbExportar", "Exportar", "Exporta a seleção"},
                                           {"tbImprimir", "&Imprimir", "Imprime a relação"}, BotaoAjuda, BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("RELAÇÃO ESTOQUE [v25.10.01.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto *g = new QGridLayout(filtros);
    EditEmp = campoRelEst(filtros, "EditEmp");
    EditProCod = campoRelEst(filtros, "EditProCod");
    EditForn = campoRelEst(filtros, "EditForn");
    EditRelDepCod = campoRelEst(filtros, "EditRelDepCod");
    EditRelSecpCod = campoRelEst(filtros, "EditRelSecpCod");
    EditRelCatCod = campoRelEst(filtros, "EditRelCatCod");
    EditRelScatCod = campoRelEst(filtros, "EditRelScatCod");
    EditMarcasCod = campoRelEst(filtros, "EditMarcasCod");
    EditFam = campoRelEst(filtros, "EditFam");
    // the codes described and listed; the classification levels tied (a parent chosen: only its children)
    const auto lookup = [filtros](QLineEdit *e, const char *descrever, const char *listar) {
        // The first statement gets a code as :0, the second a text matched with like. Both are
        // read as UTF-8 because column titles such as Descrição hold accents that fromLatin1 would
        // garble.
        return CriarFiltroCodigoEstoque(filtros, e, QString::fromUtf8(descrever), QString::fromUtf8(listar));
    };
    const TFiltroCodigoEstoque emp = lookup(EditEmp, "select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 ",
                                            "select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                                            "where cast(pardes as varchar(254)) like :0 order by pardes");
    EditEmpDes = emp.descricao;
    // Joining uve gives one row per packaging, so a product with two uve rows is listed twice,
    // told apart by the Embalagem column.
    const TFiltroCodigoEstoque pro = lookup(EditProCod, "select prodes as Descrição from pro join uve on procod = uveprocod where procod =:0 ",
                                            "select procod as Código, prodes as Descrição, uvedes as Embalagem from pro join uve on procod = uveprocod "
                                            "where cast(prodes as varchar(254)) like :0 order by prodes");
    const TFiltroCodigoEstoque forn = lookup(EditForn, "Select pardes as Fornecedor from par join forn on parcod = :0 and parcod = forparcod Order By pardes",
                                             "Select parcod as Código,pardes as Fornecedor,parfan as Fantasia,parcnpjcpf as CNPJ from par join forn "
                                             "on pardes like :0 and parcod = forparcod Order By pardes");
    // These four are created without statements of their own; LigarDepartamentalizacaoEstoque
    // receives them together, from the highest level to the lowest.
    const TFiltroCodigoEstoque dep = CriarFiltroCodigoEstoque(filtros, EditRelDepCod);
    const TFiltroCodigoEstoque sec = CriarFiltroCodigoEstoque(filtros, EditRelSecpCod);
    const TFiltroCodigoEstoque cat = CriarFiltroCodigoEstoque(filtros, EditRelCatCod);
    const TFiltroCodigoEstoque scat = CriarFiltroCodigoEstoque(filtros, EditRelScatCod);
    LigarDepartamentalizacaoEstoque(this, dep, sec, cat, scat);
    const TFiltroCodigoEstoque marca =
        lookup(EditMarcasCod, "select marcasdes from marcas where marcascod=:0", "select marcascod,marcasdes from marcas where marcasdes like :0 order by marcasdes;");
    // The join with pro leaves out families that no product uses, but would repeat a family once
    // per product; distinct brings it back to one row, so a family with 30 products is listed
    // once.
    const TFiltroCodigoEstoque fam = lookup(EditFam, "select distinct famdes as Descrição from fam      join pro on famcod = profamcod where famcod =:0 ",
                                            "select distinct famcod as CodFam,famdes as Descrição from fam      join pro on famcod = profamcod "
                                            "where cast(famdes as varchar(40)) like :0 order by famdes");
    int l = 0;
    for (const auto &[rotulo, f] : QList<std::pair<const char *, TFiltroCodigoEstoque>>{
             {"Empresa", emp}, {"Produto", pro}, {"Fornecedor", forn}, {"Departamento", dep}, {"Seção", sec}, {"Categoria", cat},
             {"SubCategoria", scat}, {"Marcas", marca}, {"Família", fam}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), filtros), l, 0);
        g->addWidget(f.linha, l, 1);
        ++l;
    }
    // changing a classification level clears the levels below it
    connect(EditRelDepCod, &QLineEdit::textEdited, this, [this] { EditRelSecpCod->clear(); EditRelCatCod->clear(); EditRelScatCod->clear(); });
    // Each handler names all the levels below it, because clear() does not emit textEdited and so
    // would not start the next handler. For the same reason a code set by the program with setText
    // leaves the lower levels alone.
    connect(EditRelSecpCod, &QLineEdit::textEdited, this, [this] { EditRelCatCod->clear(); EditRelScatCod->clear(); });
    connect(EditRelCatCod, &QLineEdit::textEdited, this, [this] { EditRelScatCod->clear(); });
    // Item order is part of the filter's meaning, since only the index is passed on: "Estoque
    // zerado" is 2 here, in the qtde field of the filter and in the report's P_QTDE. Inserting an
    // item in the middle would shift the meaning of those after it.
    ComboQtde = comboRelEst(filtros, "ComboQtde", {QStringLiteral("Todos"), QStringLiteral("Estoque positivo"), QStringLiteral("Estoque zerado ")});
    ComboBox1 = comboRelEst(filtros, "ComboBox1", {QStringLiteral("Todos"), QStringLiteral("Qtde > Estoque mínimo"), QStringLiteral("Qtde = Estoque mínimo"),
                                                   QStringLiteral("Qtde < Estoque mínimo")});
    cbSituacao = comboRelEst(filtros, "cbSituacao", {QStringLiteral("Todos"), QStringLiteral("Bloqueados"), QStringLiteral("Avariados")});
    ComboUve = comboRelEst(filtros, "ComboUve", {QStringLiteral("Todas"), QStringLiteral("Principal"), QStringLiteral("Alternativa")});
    ComboOrdem = comboRelEst(filtros, "ComboOrdem", {QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Referência"), QStringLiteral("Qtde")}, 1);
    int c = 0;
    for (const auto &[rotulo, combo] : QList<std::pair<const char *, QComboBox *>>{
             {"Qtde.:", ComboQtde}, {"Estoque mínimo", ComboBox1}, {"Situação", cbSituacao}, {"Embalagem", ComboUve}, {"Ordenar por:", ComboOrdem}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), filtros), c, 2);
        g->addWidget(combo, c, 3);
        ++c;
    }
    CheckDispVen = new QCheckBox(QStringLiteral("Apenas disponíveis p/ Venda"), filtros);
    CheckDispVen->setChecked(true);
    // After five combos c is 5, so the check box takes row 5 and spans the label and combo
    // columns.
    g->addWidget(CheckDispVen, c, 2, 1, 2);
    v->addWidget(filtros);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    QRelEst = new QStandardItemModel(0, kColunasRelEst, this);
    // Titles are matched to the query by position only; moving one without moving its column in
    // the statement would put values under the wrong title.
    QRelEst->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                        QStringLiteral("Qtde. Cont."), QStringLiteral("Qtde"), QStringLiteral("Qtde. Disp."), QStringLiteral("Qtde Mín.")});
    DBGrid1->setModel(QRelEst);
    // setItemDelegate does not take ownership, so the grid is given as parent to have the delegate
    // deleted with it.
    DBGrid1->setItemDelegate(new TDelegateDecimal(DBGrid1));
    PintarLinhasParesGrade(DBGrid1);
    v->addWidget(DBGrid1, 1);
    LabelRegistros = new QLabel(this);
    v->addWidget(LabelRegistros);

    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { tbExportarClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    tbExportar->setEnabled(false);
    tbImprimir->setEnabled(false);
    declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbExportar);
    declararSemGravacao(tbImprimir);
    resize(980, 640);
}

void TFrmRelEst::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
    // the current company, described at once
    EditEmp->setText(QString::number(EmpresaAtual));
    // The description gets its own query here, with EmpresaAtual as :0, in the same step as the
    // code so that the two fields agree.
    EditEmpDes->setText(ValorTexto(SelecionarValor(
        QStringLiteral("select pardes from emp join par on parcod = empparcod where parcod = :0"), EmpresaAtual)));
}

// Copies the texts as typed, without trimming or checking them; a refused value shows up as
// ErroFiltroInventario during the selection. The company description is for display only and is
// not copied.
TFiltroRelacaoEstoque TFrmRelEst::filtro() const
{
    TFiltroRelacaoEstoque f;
    f.empresa = EditEmp->text();
    f.produto = EditProCod->text();
    f.fornecedor = EditForn->text();
    f.departamento = EditRelDepCod->text();
    f.secao = EditRelSecpCod->text();
    f.categoria = EditRelCatCod->text();
    f.subcategoria = EditRelScatCod->text();
    f.marca = EditMarcasCod->text();
    f.familia = EditFam->text();
    f.qtde = ComboQtde->currentIndex();
    f.estoqueMinimo = ComboBox1->currentIndex();
    f.situacao = cbSituacao->currentIndex();
    f.embalagem = ComboUve->currentIndex();
    f.ordem = ComboOrdem->currentIndex();
    f.disponiveisVenda = CheckDispVen->isChecked();
    return f;
}

void TFrmRelEst::tbSelecionarClick()
{
    // removeRows keeps the columns and their titles, which clear() would drop along with the data.
    QRelEst->removeRows(0, QRelEst->rowCount());
    // Switched off before the query so that an exception not caught below leaves both disabled;
    // the lines after the try switch them on again only when there are rows.
    tbExportar->setEnabled(false);
    tbImprimir->setEnabled(false);
    try {
        const TFiltroSQL s = SQLRelacaoEstoque(filtro());
        auto q = AbrirConsulta(s.sql, s.valores);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            QList<QStandardItem *> linha;
            for (int c = 0; c < kColunasRelEst; ++c) {
                auto *item = new QStandardItem;
                item->setData(q->valor(c), Qt::EditRole);   // quantities as decimals, shown "#,##0.00"
                linha << item;
            }
            QRelEst->appendRow(linha);
        }
    } catch (const ErroFiltroInventario &e) {
        // Maps the field name carried by the exception to the edit it concerns; the keys have to
        // match the names used where the exception is thrown. A name not listed here yields a null
        // pointer.
        const QHash<QString, QLineEdit *> campos = {
            {QStringLiteral("empresa"), EditEmp},          {QStringLiteral("produto"), EditProCod},  {QStringLiteral("fornecedor"), EditForn},
            {QStringLiteral("departamento"), EditRelDepCod}, {QStringLiteral("secao"), EditRelSecpCod}, {QStringLiteral("categoria"), EditRelCatCod},
            {QStringLiteral("subcategoria"), EditRelScatCod}, {QStringLiteral("marca"), EditMarcasCod}, {QStringLiteral("familia"), EditFam}};
        MostrarExcecaoEdit(TExcecaoEdit(e.mensagem(), campos.value(e.campo())));
    }
    // Runs after a refused filter too, so the count and the buttons follow the rows actually in
    // the model.
    LabelRegistros->setText(QStringLiteral("Nº registros: ") + QString::number(QRelEst->rowCount()));
    tbExportar->setEnabled(QRelEst->rowCount() > 0);
    tbImprimir->setEnabled(QRelEst->rowCount() > 0);
}

void TFrmRelEst::tbExportarClick()
{
    TFonteModelo fonte(QRelEst);
    // The time goes into the name down to the second and without colons, which Windows does not
    // allow in file names; exports made in different seconds get different names.
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/RelatorioDeEstoque ") +
                             DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFrmRelEst::tbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("zb_relacao_estoque"));
    // Read from the fields at the click, not from the rows in the grid: a filter changed since the
    // last selection already counts for the report.
    const TFiltroRelacaoEstoque f = filtro();
    for (const auto &[nome, valor] : {std::pair{"P_EMP", f.empresa}, std::pair{"P_PRO", f.produto}, std::pair{"P_FORN", f.fornecedor},
                                      std::pair{"P_DEPP", f.departamento}, std::pair{"P_SECP", f.secao}, std::pair{"P_CAT", f.categoria},
                                      std::pair{"P_SCAT", f.subcategoria}, std::pair{"P_MARCA", f.marca}, std::pair{"P_FAM", f.familia}})
        r.AdicionarParametro(QString::fromLatin1(nome), valor.trimmed());
    // The indexes go out unchanged as integers: a P_ORDEM of 1 is "Descrição", the second item of
    // ComboOrdem.
    r.AdicionarParametroInteiro(QStringLiteral("P_QTDE"), f.qtde);
    r.AdicionarParametroInteiro(QStringLiteral("P_ESTMIN"), f.estoqueMinimo);
    r.AdicionarParametro(QStringLiteral("P_DISPVENDA"), f.disponiveisVenda ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"), f.ordem);
    r.AdicionarParametroInteiro(QStringLiteral("P_SIT"), f.situacao);
    r.AdicionarParametroInteiro(QStringLiteral("P_UVE"), f.embalagem);
    try {
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        // Failures of type Excecao end as a warning on the form; other exception types pass on to
        // the caller.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
