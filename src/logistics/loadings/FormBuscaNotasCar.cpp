/*
 * Collects search criteria, runs the search and lets the user mark rows to hand back to the
 * caller. tbSelecionarClick copies the boxes into a filter and fills the grid so that grid row l
 * shows m_notas[l]. The marks live in m_notas and column 0 is their picture, so each way of
 * marking changes both together. Once the dialog is accepted, the caller reads the result through
 * NotasMarcadas.
 */
#include "logistics/loadings/FormBuscaNotasCar.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Besides being shown in the cells, this text is compared with the title of column 0 to learn
// whether the next header click marks or clears.
const QString kMarcaBuscaNf = QStringLiteral("X");
} // namespace

TFormBuscaNotasCar::TFormBuscaNotasCar(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormBuscaNotasCar"));
    setWindowTitle(QStringLiteral("Busca de Documentos"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    // Today comes from the database server, so a wrong clock on the workstation does not shift the
    // starting period.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    ComboData = new QComboBox(this);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The order matters: tbSelecionarClick takes index 1 as the due date and any other index as
    // the default date.
    ComboData->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")});
    DataDe = new QDateEdit(hoje, this);
    DataDe->setObjectName(QStringLiteral("DataDe"));
    DataAte = new QDateEdit(hoje, this);
    DataAte->setObjectName(QStringLiteral("DataAte"));
    cbQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    cbQualquerData->setObjectName(QStringLiteral("cbQualquerData"));
    auto *datas = new QHBoxLayout;
    datas->addWidget(ComboData);
    datas->addWidget(DataDe);
    datas->addWidget(DataAte);
    datas->addWidget(cbQualquerData);
    f->addRow(QStringLiteral("Data"), datas);
    EditCliente = CriarEditNomeado(this, QStringLiteral("EditCliente"));
    EditNumero = CriarEditNomeado(this, QStringLiteral("EditNumero"));
    EditValor = CriarEditNomeado(this, QStringLiteral("EditValor"));
    EditCarregamento = CriarEditNomeado(this, QStringLiteral("EditCarregamento"));
    f->addRow(QStringLiteral("Cliente"), EditCliente);
    f->addRow(QStringLiteral("Nota Fiscal"), EditNumero);
    f->addRow(QStringLiteral("Valor"), EditValor);
    f->addRow(QStringLiteral("Carregamento"), EditCarregamento);
    v->addLayout(f);
    GradeBusca = new QTableWidget(0, 9, this);
    GradeBusca->setObjectName(QStringLiteral("GradeBusca"));
    GradeBusca->setHorizontalHeaderLabels({QString(), QStringLiteral("Nota Fiscal"), QStringLiteral("Série"), QStringLiteral("Cliente"),
                                           QStringLiteral("descrição"), QStringLiteral("Dt. Emissão"), QStringLiteral("Operação"),
                                           QStringLiteral("T. Operação"), QStringLiteral("Valor")});
    GradeBusca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(GradeBusca, 1);
    auto *botoes = new QHBoxLayout;
    auto *selecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    selecionar->setObjectName(QStringLiteral("tbSelecionar"));
    auto *incluir = new QPushButton(QStringLiteral("&Incluir"), this);
    incluir->setObjectName(QStringLiteral("bbSelAb"));
    botoes->addWidget(selecionar);
    botoes->addStretch();
    botoes->addWidget(incluir);
    v->addLayout(botoes);
    resize(900, 560);
    // The search reaches the database, so it runs inside the exception handler instead of letting
    // an error leave the slot.
    connect(selecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbSelecionarClick(); }); });
    connect(incluir, &QPushButton::clicked, this, [this] { bbSelAbClick(); });
    connect(GradeBusca, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    connect(GradeBusca->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna != 0) return;
        QTableWidgetItem *titulo = GradeBusca->horizontalHeaderItem(0);
        // The header title is the state of the toggle. With an empty title a click writes "X"
        // there and on each row; with "X" there the next click empties them all. Marks made row by
        // row do not change the title.
        const bool marcar = titulo->text() != kMarcaBuscaNf;
        titulo->setText(marcar ? kMarcaBuscaNf : QString());
        for (int l = 0; l < m_notas.size(); ++l) {
            m_notas[l].marcada = marcar;
            GradeBusca->item(l, 0)->setText(marcar ? kMarcaBuscaNf : QString());
        }
    });
}

void TFormBuscaNotasCar::tbSelecionarClick()
{
    TFiltroBuscaNotasCar f;
    f.empresa = EmpresaAtual;
    f.qualquerData = cbQualquerData->isChecked();
    f.dataVencimento = ComboData->currentIndex() == 1;
    f.de = DataDe->date();
    f.ate = DataAte->date();
    // An empty or non-numeric customer becomes 0 here, while number, value and loading go to the
    // search as typed text.
    f.cliente = EditCliente->text().trimmed().toInt();
    f.numero = EditNumero->text();
    f.valor = EditValor->text();
    f.carregamento = EditCarregamento->text();
    // The new result replaces the whole list, so marks made on an earlier search are gone.
    m_notas = BuscarNotasCarregamento(f);
    m_buscou = true;
    GradeBusca->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaCarregamento &n = m_notas.at(l);
        // One text per grid column, in the order of the header labels; a new column needs a change
        // in both places and in the column count. The first is empty because it is the mark.
        const QStringList textos{QString(), QString::number(n.nfnum), n.nfserie, QString::number(n.nfparcod), n.pardes,
                                 n.nfdemi.toString(QStringLiteral("dd/MM/yyyy")), QString::number(n.opnfcod), n.opnftopnfcod,
                                 FormatarNumero(QStringLiteral("#,##0.00"), n.nfvc)};
        // The table owns its items and deletes the one it replaces, so repeated searches do not
        // pile them up.
        for (int c = 0; c < textos.size(); ++c) GradeBusca->setItem(l, c, new QTableWidgetItem(textos.at(c)));
    }
}

void TFormBuscaNotasCar::AlternarMarca(int linha)
{
    // The row number is also the index into m_notas, hence the range test before either is
    // touched.
    if (linha < 0 || linha >= m_notas.size()) return;
    m_notas[linha].marcada = !m_notas[linha].marcada;
    GradeBusca->item(linha, 0)->setText(m_notas[linha].marcada ? kMarcaBuscaNf : QString());
}

// Returns copies in grid order, so the caller's list does not depend on this dialog staying alive.
QList<TNotaCarregamento> TFormBuscaNotasCar::NotasMarcadas() const
{
    QList<TNotaCarregamento> r;
    for (const TNotaCarregamento &n : m_notas)
        if (n.marcada) r << n;
    return r;
}

void TFormBuscaNotasCar::bbSelAbClick()
{
    if (!m_buscou) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), tmInformacao);
        return;
    }
    accept();
}
