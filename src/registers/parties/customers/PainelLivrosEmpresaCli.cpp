#include "registers/parties/customers/PainelLivrosEmpresaCli.h"

#include "framework/core/Aplicacao.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/data/ErroDataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/core/Excecao.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "registers/parties/customers/DMCli.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QColor CorSemLivro(0xFF, 0x80, 0x80);
const QColor CorInformacao(0xE1, 0xFF, 0xFF);

// Rows without a book are painted red.
class TPintorLivros : public QStyledItemDelegate {
public:
    TPintorLivros(TDataSet *ds, QObject *pai) : QStyledItemDelegate(pai), m_ds(ds) {}

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (!m_ds->ativo() || indice.row() >= m_ds->quantidadeRegistros()) return;
        const QVariant livro = m_ds->valorNaPosicao(indice.row(), m_ds->campo(QStringLiteral("lpcod")));
        if (!livro.isValid() || livro.toInt() <= 0) opcao->backgroundBrush = CorSemLivro;
    }

private:
    TDataSet *m_ds;
};
} // namespace

TPainelLivrosEmpresaCli::TPainelLivrosEmpresaCli(TDMCli *dm, QWidget *pai) : QGroupBox(QStringLiteral("Livro por Empresa"), pai), DM(dm)
{
    setObjectName(QStringLiteral("GroupLivroEmpresa"));
    auto *l = new QVBoxLayout(this);
    GridLivros = new QTableView(this);
    GridLivros->setObjectName(QStringLiteral("GridLivros"));
    l->addWidget(GridLivros);
    TFilhosCliente &f = DM->Filhos;
    VincularGrade(GridLivros, &f.DsCliLP,
                  {{QStringLiteral("empparcod"), QString(), 0, {}, true},
                   {QStringLiteral("parfan"), QString(), 0, {}, true},
                   {QStringLiteral("lpcod"), QString(), 0, {}, false},
                   {QStringLiteral("lpdes"), QString(), 0, {}, true},
                   {QStringLiteral("lpuf"), QString(), 0, {}, true}});
    GridLivros->verticalHeader()->hide();
    GridLivros->setItemDelegate(new TPintorLivros(&f.QCliLP, GridLivros));
    InstalarRotinaTecla(GridLivros, [this](QChar &t) {
        if (t == u' ' && GridLivros->currentIndex().column() == ColunaLivro) {
            t = QChar();
            PesquisarLivro();
            return;
        }
        AvancarColunaGrade(GridLivros, t);   // Enter moves to the next editable column
    });
    connect(&DM->DsPar, &TFonteDados::estadoMudou, this, [this] { AtualizarEstado(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (antes && agora && isAncestorOf(antes) && !isAncestorOf(agora) && agora->window() == window()) VerificarLivros();
    });
    AtualizarEstado();
}

TPainelLivrosEmpresaCli::~TPainelLivrosEmpresaCli() { disconnect(qApp, nullptr, this, nullptr); }

void TPainelLivrosEmpresaCli::AtualizarEstado()
{
    const bool editavel = DM->Editando() && DM->PodeAlterarDadosGerenciais;
    GridLivros->setEditTriggers(editavel ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    if (TModeloDataSet *m = ModeloDaGrade(GridLivros)) m->definirColunaSomenteLeitura(ColunaLivro, !editavel, editavel ? QColor(Qt::white) : CorInformacao);
}

void TPainelLivrosEmpresaCli::PesquisarLivro()
{
    TFilhosCliente &f = DM->Filhos;
    if (GridLivros->editTriggers() == QAbstractItemView::NoEditTriggers || f.QCliLP.vazio()) return;
    if (f.MunicipioEntrega() <= 0) {
        MostrarMensagem(QStringLiteral("Primeiro selecione o município de entrega."), tmInformacao);
        return;
    }
    try {
        const int empresa = f.QCliLP.campo(QStringLiteral("empparcod")).inteiro();
        PesquisarCelula(GridLivros, {&f.QCliLP.campo(QStringLiteral("lpdes")), &f.QCliLP.campo(QStringLiteral("lpuf"))}, f.SQLListaLivro(empresa), true,
                        true, ColunaLivro);
        if (f.QCliLP.editando()) f.QCliLP.gravar();
    } catch (const Abortar &) {
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
    }
}

void TPainelLivrosEmpresaCli::VerificarLivros()
{
    try {
        DM->Filhos.ValidarDisponibilidadeLivros();
    } catch (const ErroDataSet &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        GridLivros->setFocus();
        if (TModeloDataSet *m = ModeloDaGrade(GridLivros))
            GridLivros->setCurrentIndex(m->index(std::max(0, DM->Filhos.QCliLP.posicao()), ColunaLivro));
    }
}
