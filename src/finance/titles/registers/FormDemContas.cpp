/*
 * Lists cash movements with their account and group in a read-only grid, totals them, and sends
 * them to print or export. The constructor builds the filter controls; Filtro turns them into a
 * FiltroDemContas, and ToolButton3Click uses it to fill QueryCxmv and Resumo. Printing, exporting
 * and the column search then work on that loaded result, so a changed filter has no effect until
 * the selection is run again. Closing the window closes the dataset.
 */
#include "finance/titles/registers/FormDemContas.h"

#include "finance/titles/registers/ImpressaoDemContas.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/CriadorLookup.h"
#include "registers/parties/suppliers/RelacaoFornecedores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// An empty or non-numeric box gives an invalid QVariant, which keeps "no code" apart from the code
// 0: "12" gives 12, while "" gives an invalid value. The boxes take at most nine characters, so a
// typed number fits in an int.
QVariant codigoDemContas(const QLineEdit *e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
}
} // namespace

// DsCxmv is built on the address of QueryCxmv, which the class declares first; keep that order so
// the dataset exists before its source and outlives it.
TFormDemContas::TFormDemContas(QWidget *pai) : TFormBase(pai), DsCxmv(&QueryCxmv)
{
    setObjectName(QStringLiteral("FormDemContas"));
    setWindowTitle(QStringLiteral("Demonstrativo de Contas"));
    QueryCxmv.nome = QStringLiteral("QueryCxmv");
    DsCxmv.definirAutoEdicao(false);
    // One table feeds both the field labels and the grid, so its order is the column order and the
    // captions in the two places cannot drift apart. The "." captions belong to descriptions that
    // stand right after their code.
    const std::pair<const char *, const char *> titulos[] = {
        {"cxmvcod", "Código Mov."}, {"parcod", "Parceiro"}, {"pardes", "."}, {"doc_notafiscal", "Nota Fiscal"}, {"cxmvv", "Valor"},
        {"docnum", "Doc/Cheque"},   {"docobs", "Obs:"},     {"conta_id", "Conta"}, {"conta_descricao", "."}, {"conta_gc_id", "Grupo"},
        {"gc_descricao", "."}};
    QList<TColunaGrade> colunas;
    for (const auto &[campo, titulo] : titulos) {
        QueryCxmv.definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(titulo));
        colunas.append({.campo = QString::fromLatin1(campo), .titulo = QString::fromUtf8(titulo), .somenteLeitura = true});
    }
    QueryCxmv.definirCampo(QStringLiteral("cxmvv")).definirFormatoExibicao(QStringLiteral("#,##0.00"));

    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, {{"ToolButton3", "&Selecionar", "Seleciona os movimentos do filtro"},
                                         {"tbImprimir", "&Imprimir", nullptr},
                                         {"tbExportar", "Exportar", nullptr},
                                         SeparadorBarra,
                                         BotaoSair});
    layout->addWidget(ToolBar1);
    LigarBotoesBarra<TFormDemContas>(this, {{"ToolButton3", &TFormDemContas::ToolButton3Click},
                                            {"tbImprimir", &TFormDemContas::tbImprimirClick},
                                            {"tbExportar", &TFormDemContas::tbExportarClick}});
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);

    auto *titulo = new QLabel(QStringLiteral("DEMONSTRATIVO DE CONTAS"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    // Builds one filter row: code, search button and read-only description. The edits come in as
    // references to the member pointers, so a call fills EditGrupo or EditConta directly. Locals
    // such as g and filtros are captured by reference, which holds because the lambda is called
    // only inside this constructor.
    const auto codigo = [&](QLineEdit *&edit, QLineEdit *&des, const char *nome, const char *rotulo, const char *botao, int linha,
                            const QString &sqlDescricao, const QString &sqlLista) {
        edit = new QLineEdit(filtros);
        edit->setObjectName(QString::fromLatin1(nome));
        edit->setMaxLength(9);
        des = new QLineEdit(filtros);
        des->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Des"));
        des->setReadOnly(true);
        des->setFocusPolicy(Qt::NoFocus);
        auto *b = new QToolButton(filtros);
        b->setObjectName(QString::fromLatin1(botao));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), filtros), linha, 0);
        g->addWidget(edit, linha, 1);
        g->addWidget(b, linha, 2);
        g->addWidget(des, linha, 3);
        // This callback lives on after the constructor, so it copies both SQL strings instead of
        // referring to the parameters. It answers with the description query, the list query, or
        // an empty string for any other request type.
        TCriadorLookup::Create(edit, {des}, b, [sqlDescricao, sqlLista](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? sqlDescricao : tipo == slLista ? sqlLista : QString();
        });
    };
    // The first query finds a description by its exact code; the second lists codes whose
    // description matches a pattern.
    codigo(EditGrupo, EditGrupoDes, "EditGrupo", "Grupo", "bbGrupo", 0,
           QStringLiteral("select gc_descricao as descricao from grupo_conta where gc_id =:0 "),
           QStringLiteral("select gc_id as codigo, gc_descricao as descricao from grupo_conta where gc_descricao like :0 order by gc_descricao "));
    codigo(EditConta, EditContaDes, "EditConta", "Conta", "bbConta", 1,
           QStringLiteral("select conta_descricao as descricao from conta where conta_id =:0 "),
           QStringLiteral("select conta_id as codigo, conta_descricao as descricao from conta where conta_descricao like :0 order by conta_descricao "));
    auto *periodo = new QGroupBox(QStringLiteral("Período"), filtros);
    auto *lp = new QHBoxLayout(periodo);
    // Both ends start at the server's date, so an untouched filter covers a single day and does
    // not depend on the workstation's clock.
    const QDate hoje = DataHoraServidor().date();
    // The loop runs over pointers to the member pointers, so each new editor lands in Dti or Dtf.
    // The object names differ and are set after it.
    for (QDateEdit **d : {&Dti, &Dtf}) {
        *d = new QDateEdit(hoje, periodo);
        (*d)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        (*d)->setCalendarPopup(true);
        lp->addWidget(*d);
    }
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    lp->addWidget(CheckQData);
    g->addWidget(periodo, 0, 4, 2, 1);
    CheckBox = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    CheckBox->setChecked(true);
    ComboBoxOrdenar = new QComboBox(filtros);
    ComboBoxOrdenar->setObjectName(QStringLiteral("ComboBoxOrdenar"));
    // The position of each text is its meaning: Filtro casts the index to OrdemDemContas, so an
    // added or moved item needs the same change in that enum, and an added one also a new upper
    // bound there.
    ComboBoxOrdenar->addItems({QStringLiteral("Grupo"), QStringLiteral("Conta"), QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                               QStringLiteral("Data")});
    g->addWidget(new QLabel(QStringLiteral("Ordenar"), filtros), 0, 5);
    g->addWidget(ComboBoxOrdenar, 0, 6);
    g->addWidget(CheckBox, 1, 6);
    g->setColumnStretch(3, 1);
    layout->addWidget(filtros);

    DBGrid3 = new QTableView(corpo());
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VincularGrade(DBGrid3, &DsCxmv, colunas);
    connect(DBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGrid3TitleClick(c); });
    layout->addWidget(DBGrid3, 1);

    PanelSumario = new QLabel(corpo());
    PanelSumario->setObjectName(QStringLiteral("PanelSumario"));
    PanelSumario->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(PanelSumario);
    resize(1100, 620);
}

// Takes a snapshot of the controls and changes nothing. The dates are filled in even when
// qualquerData is on, so whoever uses the filter has to look at that flag before the dates.
FiltroDemContas TFormDemContas::Filtro() const
{
    FiltroDemContas f;
    f.grupo = codigoDemContas(EditGrupo);
    f.conta = codigoDemContas(EditConta);
    f.inicio = Dti->date();
    f.fim = Dtf->date();
    f.qualquerData = CheckQData->isChecked();
    // currentIndex is -1 when nothing is chosen; the bound turns that into 0, Grupo. The upper
    // limit 4 is the last item, Data.
    f.ordem = OrdemDemContas(qBound(0, ComboBoxOrdenar->currentIndex(), 4));
    f.crescente = CheckBox->isChecked();
    return f;
}

// The rows and the summary come from the same call and are replaced together, so grid, panel and
// print describe one selection.
void TFormDemContas::ToolButton3Click()
{
    Resumo = SelecionarDemonstrativoContas(QueryCxmv, Filtro());
    PanelSumario->setText(TextoResumoDemContas(Resumo));
}

void TFormDemContas::tbImprimirClick()
{
    // ativo is tested first, so a window where nothing has been selected yet gets the same message
    // as an empty result, without asking a closed dataset whether it is empty.
    if (!QueryCxmv.ativo() || QueryCxmv.vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso!"), tmInformacao);
        return;
    }
    // Total and count come from the stored Resumo, not from a new sum over the rows.
    VisualizarDemContas(this, QueryCxmv, {DataRelacaoEmpresa(), Resumo.total.paraTextoBR(2), Resumo.quantidade});
}

void TFormDemContas::tbExportarClick()
{
    // The adapter is a local over the live dataset, so nothing may keep it beyond this call.
    TFonteDataSet fonte(QueryCxmv);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Demonstrativo de Contas")));
}

void TFormDemContas::DBGrid3TitleClick(int coluna)
{
    // A title click before a selection, or on an empty one, is ignored without a message.
    if (!QueryCxmv.ativo() || QueryCxmv.vazio()) return;
    BuscarNaColuna(DBGrid3, coluna, QStringLiteral("Busca de NF"), QStringLiteral("Mov não encontrada."));
}

void TFormDemContas::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
}

void TFormDemContas::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Both keys are finished here: tecla is zeroed and the return keeps the base class from
    // handling them a second time. Other keys go on to the base unchanged.
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_F1) {
        TratarTeclasForm(nullptr, tecla, 38, this, nullptr);
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormDemContas::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The rows are released before the base class carries on with the closing, while the grid and
    // its data source still exist.
    QueryCxmv.fechar();
    TFormBase::FormClose(sender, acao);
}
