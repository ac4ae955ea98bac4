#include "stock/common/GradesEstoque.h"

#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace {

// Paints the even rows first, then lets the grid's own delegate draw the cell.
class TDelegateLinhasPares : public QStyledItemDelegate {
public:
    TDelegateLinhasPares(QAbstractItemDelegate *original, QObject *pai) : QStyledItemDelegate(pai), m_original(original) {}
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &i) const override
    {
        if ((i.row() + 1) % 2 == 0 && !(opcao.state & QStyle::State_Selected)) p->fillRect(opcao.rect, QColor(204, 204, 153));
        if (m_original) m_original->paint(p, opcao, i);
        else QStyledItemDelegate::paint(p, opcao, i);
    }
    QString displayText(const QVariant &valor, const QLocale &local) const override
    {
        if (auto *d = qobject_cast<QStyledItemDelegate *>(m_original)) return d->displayText(valor, local);
        return QStyledItemDelegate::displayText(valor, local);
    }

private:
    QAbstractItemDelegate *m_original;
};

} // namespace

void BuscarNaColunaGrade(QTableView *grade, int coluna, const QString &titulo, const QString &naoEncontrado)
{
    QAbstractItemModel *m = grade ? grade->model() : nullptr;
    if (!m || coluna < 0 || coluna >= m->columnCount()) return;
    bool ok = false;
    const QString rotulo = m->headerData(coluna, Qt::Horizontal).toString();
    const QString texto =
        QInputDialog::getText(grade->window(), titulo, QStringLiteral("Informe (o/a) ") + rotulo + u'.', QLineEdit::Normal, QString(), &ok).trimmed();
    if (!ok) return;
    for (int l = 0; l < m->rowCount(); ++l) {
        const QModelIndex i = m->index(l, coluna);
        if (i.data(Qt::DisplayRole).toString().trimmed().startsWith(texto, Qt::CaseInsensitive)) {
            grade->setCurrentIndex(i);
            grade->scrollTo(i);
            return;
        }
    }
    MostrarMensagem(naoEncontrado, tmInformacao);
}

void LigarBuscaTitulosGrade(QTableView *grade, const QString &titulo, const QString &naoEncontrado)
{
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade,
                     [grade, titulo, naoEncontrado](int coluna) { BuscarNaColunaGrade(grade, coluna, titulo, naoEncontrado); });
}

void PintarLinhasParesGrade(QTableView *grade)
{
    grade->setItemDelegate(new TDelegateLinhasPares(grade->itemDelegate(), grade));
}

TFiltroCodigoEstoque CriarFiltroCodigoEstoque(QWidget *pai, QLineEdit *codigo, const QString &sqlDescricao, const QString &sqlLista)
{
    TFiltroCodigoEstoque f;
    f.linha = new QWidget(pai);
    auto *h = new QHBoxLayout(f.linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    codigo->setParent(f.linha);
    f.codigo = codigo;
    const QString nome = codigo->objectName().startsWith(QLatin1String("Edit")) ? codigo->objectName().mid(4) : codigo->objectName();
    f.botao = CriarBotaoLista(f.linha, QStringLiteral("bb") + nome);
    f.botao->setEnabled(true);
    f.descricao = CriarEditDescricao(f.linha, codigo->objectName() + QStringLiteral("Des"));
    codigo->setMaximumWidth(90);
    h->addWidget(codigo);
    h->addWidget(f.botao);
    h->addWidget(f.descricao, 1);
    if (!sqlDescricao.isEmpty() && !sqlLista.isEmpty()) {
        f.lookup = TCriadorLookup::Create(codigo, {f.descricao}, f.botao, [sqlDescricao, sqlLista](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? sqlDescricao : sqlLista;
        });
        TCompCtrl::Create(codigo)->SomenteNumeros();
    }
    return f;
}

void LigarDepartamentalizacaoEstoque(QWidget *dono, const TFiltroCodigoEstoque &dep, const TFiltroCodigoEstoque &sec,
                                     const TFiltroCodigoEstoque &cat, const TFiltroCodigoEstoque &scat)
{
    new TCriadorLookUpDepartamentalizacao(dep.codigo, dep.descricao, dep.botao, sec.codigo, sec.descricao, sec.botao, cat.codigo,
                                          cat.descricao, cat.botao, scat.codigo, scat.descricao, scat.botao, dono);
    for (const TFiltroCodigoEstoque *l : {&dep, &sec, &cat, &scat}) TCompCtrl::Create(l->codigo)->SomenteNumeros();
}
