#include "framework/input/DataEmBranco.h"

#include "framework/input/TratamentoTeclas.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>

namespace {
constexpr char kNomeFiltroDataEmBranco[] = "zv_tab_data_em_branco";

// Qt's date edit swallows Tab while it shows its special value; the filter moves the focus on.
class TFiltroTabDataEmBranco : public QObject {
public:
    explicit TFiltroTabDataEmBranco(QDateEdit *data) : QObject(data)
    {
        setObjectName(QLatin1String(kNomeFiltroDataEmBranco));
        data->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && objeto == parent()) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            auto *data = static_cast<QDateEdit *>(objeto);
            const bool tab = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab;
            if (tab && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !data->specialValueText().isEmpty()
                && data->date() == data->minimumDate()) {
                FocarProximoControle(data, tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};
} // namespace

void TabSaiDaDataEmBranco(QDateEdit *data)
{
    if (data && !data->findChild<TFiltroTabDataEmBranco *>(QLatin1String(kNomeFiltroDataEmBranco), Qt::FindDirectChildrenOnly))
        new TFiltroTabDataEmBranco(data);
}
