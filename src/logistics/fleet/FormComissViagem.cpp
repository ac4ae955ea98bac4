/*
 * Edits the trip commissions of one region in a grid with an edit panel above it. AbrirRegiao
 * loads a region and goes to consultation, altering enables the panel, and the panel passes its
 * values to the cached rows of DM. Saving writes those pending rows in one transaction and reads
 * the region again, while discarding drops them. The toolbar and the controller class lead to the
 * same methods, and estadoAtual decides which of them may act.
 */
#include "logistics/fleet/FormComissViagem.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PainelGrid.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two columns fill the description and capacity edits in this order, so the list of edits
// given to the lookup in the constructor has to match it.
const QString kDescricaoCategoriaFrota = QStringLiteral("select categfrotades, categfrotacapacidade from categoriafrota where categfrotacod = :0");
const QString kListaCategoriaFrota =
    QStringLiteral("select categfrotacod, categfrotades, categfrotacapacidade from categoriafrota where categfrotades like :0 order by categfrotades");
const QString kListaRegiaoFrota =
    QStringLiteral("select comissregcod as \"Codigo\", comissregdes as \"Descrição\" from comissaoregiao where comissregdes like :0 "
                   "order by comissregdes");

// The window has no data source: its state is the region chosen and whether its rows are
// being altered.
class TControleComissViagem : public TControleCRUD {
public:
    // The base receives no data source, so the operations below are forwarded to the window
    // instead of acting on a dataset.
    explicit TControleComissViagem(TFormComissViagem *janela) : TControleCRUD(nullptr), m_janela(janela) {}
    // Does nothing: rows are added through the panel while the region is being altered.
    void Incluir() override {}
    void Alterar() override { m_janela->tbAlterarClick(); }
    void Gravar() override
    {
        // A save that did not happen is turned into an exception, so whoever called through the
        // controller does not go on as if the rows were stored.
        if (!m_janela->gravar()) throw Abortar();
    }
    void Cancelar() override { m_janela->descartar(); }
    // Closing drops the pending rows, the same as cancelling.
    void Fechar() override { m_janela->descartar(); }
    // The window opens on region 0 with empty texts, until a search chooses a region.
    void Abrir() override { m_janela->AbrirRegiao(0, QString()); }
    bool PossuiRegistro() const override { return m_janela->ExisteRegistro(); }

private:
    TFormComissViagem *m_janela;
};

// A width of 0 leaves the edit free to grow with the layout.
QLineEdit *criarEditComissViagem(QWidget *pai, const char *nome, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

} // namespace

// The order of construction matters: DM exists before the grid is bound to it, the dataset is
// opened before its fields are taken, and the lookup exists before the panel receives it.
TFormComissViagem::TFormComissViagem(QWidget *pai) : TFormBaseCRUD(QStringLiteral("formcomissviagem"), pai)
{
    setObjectName(QStringLiteral("FormComissViagem"));
    setWindowTitle(QStringLiteral("Manutenção de Comissões de Frota"));
    DM = new TDMComissViagem(this);

    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, SeparadorBarra, BotaoBuscar, SeparadorBarra, BotaoSair});
    layout->addWidget(ToolBar1);
    LigarBotoesBarra<TFormComissViagem>(this, {{"tbAlterar", &TFormComissViagem::tbAlterarClick},
                                               {"tbGravar", &TFormComissViagem::tbGravarClick},
                                               {"tbBuscar", &TFormComissViagem::tbBuscarClick},
                                               {"tbSair", &TFormComissViagem::tbSairClick}});

    Painel = new TPainelCadastro(corpo());
    Painel->PanelTitulo->setText(QStringLiteral("MANUTENÇÃO DE COMISSÕES DE FROTA[v16.09.12.01]"));
    layout->addWidget(Painel);
    // Hidden, it holds the code of the open region as text, while only the description is shown.
    EditRegCod = criarEditComissViagem(corpo(), "EditRegCod");
    EditRegCod->setVisible(false);
    EditRegDes = Painel->criarDescricao(QStringLiteral("EditRegDes"));
    Painel->adicionarLinha(QStringLiteral("Região"), {EditRegDes});

    auto *grade = new QGridLayout;
    EditCategFrotaCod = criarEditComissViagem(corpo(), "EditCategFrotaCod", 80);
    TCompCtrl::Create(EditCategFrotaCod)->SomenteNumeros();
    bbCategFrota = new QToolButton(corpo());
    bbCategFrota->setObjectName(QStringLiteral("bbCategFrota"));
    bbCategFrota->setText(QStringLiteral("..."));
    bbCategFrota->setFocusPolicy(Qt::NoFocus);
    EditCategFrotaDes = criarEditComissViagem(corpo(), "EditCategFrotaDes");
    EditCategFrotaDes->setReadOnly(true);
    EditCategFrotaDes->setFocusPolicy(Qt::NoFocus);
    // Kept in a local variable only, since its parent widget owns it and the lookup is what fills
    // it.
    auto *capacidade = criarEditComissViagem(corpo(), "EditCategFrotaCapacidade", 90);
    capacidade->setReadOnly(true);
    capacidade->setFocusPolicy(Qt::NoFocus);
    // Also hidden: through the panel it supplies the region code of a row, which the user does not
    // type.
    EditRegPainel = criarEditComissViagem(corpo(), "EditRegPainel");
    EditRegPainel->setVisible(false);
    EditVlFixo = criarEditComissViagem(corpo(), "EditVlFixo", 110);
    TCompCtrl::Create(EditVlFixo)->SomenteValorDecimal();
    EditValor = criarEditComissViagem(corpo(), "EditValor", 110);
    // Enter in "Valor" puts the row into the grid; the key is taken before the panel's own
    DeclararEnterProprio(EditValor);
    InstalarRotinaTecla(EditValor, [this](QChar &t) {
        if (t == QChar(Tecla::Enter)) {
            // Clearing the key marks Enter as used. PainelGRID is tested because it is created
            // further down, after this routine is installed.
            t = QChar();
            if (PainelGRID) PainelGRID->Gravar();
            return;
        }
        // Printable characters and Backspace are filtered against the text already in the edit;
        // other control keys pass through unchanged.
        if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, EditValor->text(), false, false);
    });
    const QStringList rotulos = {QStringLiteral("Categoria"), QStringLiteral("Descrição"), QStringLiteral("Valor Fixo"), QStringLiteral("Valor")};
    for (int i = 0; i < rotulos.size(); ++i) {
        auto *r = new QLabel(rotulos[i], corpo());
        RotulosPainel << r;
        grade->addWidget(r, 0, i == 0 ? 0 : i + 1);
    }
    grade->addWidget(EditCategFrotaCod, 1, 0);
    grade->addWidget(bbCategFrota, 1, 1);
    grade->addWidget(EditCategFrotaDes, 1, 2);
    grade->addWidget(capacidade, 1, 3);
    grade->addWidget(EditVlFixo, 1, 4);
    grade->addWidget(EditValor, 1, 5);
    layout->addLayout(grade);

    GridComissViag = new QTableView(corpo());
    GridComissViag->setObjectName(QStringLiteral("GridComissViag"));
    GridComissViag->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(GridComissViag, 1);
    // Opened on region 0 before the grid is bound and before the panel takes the addresses of its
    // fields.
    DM->AbrirRegiao(0);
    VincularGrade(GridComissViag, &DM->DsComissViag,
                  {{QStringLiteral("comissviagcategfrotacod"), QStringLiteral("Categoria")},
                   {QStringLiteral("categfrotades"), QStringLiteral("Descrição")},
                   {QStringLiteral("comissviagvlptab"), QStringLiteral("Vl. Fixo")},
                   {QStringLiteral("comissviagvlpton"), QStringLiteral("Valor")}});

    LookupCategoria = VincularLookupCodigo(EditCategFrotaCod, bbCategFrota, kDescricaoCategoriaFrota, kListaCategoriaFrota,
                                           {EditCategFrotaDes, capacidade});
    PainelGRID = new TPainelGRID(GridComissViag);
    PainelGRID->DefinirLookup(LookupCategoria);
    TDataSet &q = DM->QComissViag;
    // Each column is paired with the edit that supplies it. The category is the row's key and
    // Valor the last field, which agrees with Enter there putting the row into the grid. The
    // description is paired as well, so a row still pending shows it in the grid.
    PainelGRID->AdicionarCampo(&q.campo(QStringLiteral("comissviagcategfrotacod")), EditCategFrotaCod, pcChave);
    PainelGRID->AdicionarCampo(&q.campo(QStringLiteral("categfrotades")), EditCategFrotaDes, pcComum);
    PainelGRID->AdicionarCampo(&q.campo(QStringLiteral("comissviagcomissregcod")), EditRegPainel, pcComum, true);
    PainelGRID->AdicionarCampo(&q.campo(QStringLiteral("comissviagvlptab")), EditVlFixo, pcComum);
    PainelGRID->AdicionarCampo(&q.campo(QStringLiteral("comissviagvlpton")), EditValor, pcUltimo);
}

std::unique_ptr<TControleCRUD> TFormComissViagem::CriarControle() { return std::make_unique<TControleComissViagem>(this); }

void TFormComissViagem::FormCreate(QObject *sender)
{
    TFormBaseCRUD::FormCreate(sender);
    EntrarConsulta();
}

// The panel accepts input only during alteration. Leaving that state clears it, so half-typed
// values do not remain for the next alteration. PainelGRID is used without a test, so the state
// may change only after the constructor has finished.
void TFormComissViagem::AoMudarEstado(TEstadoTela estado)
{
    const bool alterando = estado == tetAlteracao;
    HabilitarControles({EditCategFrotaCod, bbCategFrota, EditVlFixo, EditValor}, alterando);
    for (QLabel *r : RotulosPainel) r->setEnabled(alterando);
    if (!alterando) PainelGRID->Limpar();
}

// For region 7 both hidden edits get the text 7 and the title shows the code; for 0 all three are
// left blank. The rows are loaded first, so an error there leaves the old texts in place, and
// consultation is entered last, once code and rows agree.
void TFormComissViagem::AbrirRegiao(int regiao, const QString &descricao)
{
    DM->AbrirRegiao(regiao);
    EditRegCod->setText(regiao > 0 ? QString::number(regiao) : QString());
    EditRegPainel->setText(EditRegCod->text());
    EditRegDes->setText(descricao);
    Painel->PanelCodigo->setText(regiao > 0 ? QStringLiteral(" Código => ") + QString::number(regiao) : QString());
    EntrarConsulta();
}

void TFormComissViagem::tbBuscarClick()
{
    // A search is refused during alteration, because opening another region would replace the
    // cache with its pending rows.
    if (estadoAtual != tetConsulta) return;
    ExecutarGravacao([this] {
        // Temporary edits that only receive the choice. When the search is cancelled the function
        // returns and the open region stays as it was.
        QLineEdit codigo, descricao;
        if (!PesquisarCodigo(nullptr, {&codigo}, {&descricao}, kListaRegiaoFrota, false)) return;
        AbrirRegiao(codigo.text().toInt(), descricao.text());
    });
}

void TFormComissViagem::tbAlterarClick()
{
    if (!ExisteRegistro() || estadoAtual != tetConsulta) return;
    EntrarAlteracao();
    EditCategFrotaCod->setFocus(Qt::OtherFocusReason);
}

// Returns true only when the rows were written and the window is back in consultation; called
// outside alteration it writes nothing and returns false.
bool TFormComissViagem::gravar()
{
    if (estadoAtual != tetAlteracao) return false;
    const bool gravou = ExecutarGravacao([this] {
        // The description is passed along for the message that refuses a region without rows. If
        // Salvar throws, neither the rereading nor the return to consultation is reached, so the
        // pending rows are not replaced.
        TControleTransacao::Executar(this, [this] { DM->Salvar(EditRegDes->text()); });
        // Reading again comes after the transaction has ended, so the grid shows the rows as
        // stored.
        DM->AbrirRegiao(DM->Regiao());
        EntrarConsulta();
    });
    return gravou && estadoAtual == tetConsulta;
}

// The result is dropped here; only the controller needs it.
void TFormComissViagem::tbGravarClick() { gravar(); }

void TFormComissViagem::descartar()
{
    // The pending rows go before the state changes, so consultation starts on the stored ones.
    DM->Descartar();
    EntrarConsulta();
}
