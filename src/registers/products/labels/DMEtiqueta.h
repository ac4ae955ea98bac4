#pragma once
// The label engine: the labels of a layout for a list of requested keys, each key's view
// rows printed as many times as asked, side by side in the layout's columns, in the layout's
// printer language, to the layout's port. Every check runs before the port opens: a refused
// job sends nothing.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ImpressoraEtiqueta;
class DispositivoEtiqueta;

// One label request: the key (compared with the view's procod as text) and its copies.
struct TZebraItem {
    QString Codigo;
    int Copias = 1;
};

class TDMEtiqueta {
public:
    using Log = std::function<void(const QString &)>;

    // intervaloMs: pause between the printed rows sent to the printer (for printers with
    // small buffers). Raises Excecao with the system's message when the job is refused.
    void ImprimirEtiquetas(int layout, const QList<TZebraItem> &itens, int intervaloMs = 0, const Log &log = {});

    // How many rows were sent by the last job (tests, the window's log).
    int linhasImpressas() const { return m_linhas; }

    // "(12,15,0)": the keys of the requests as the log shows them.
    static QString MontarListaCodigos(const QList<TZebraItem> &itens);

    // The device of a port; tests and the window may put another in (for a port that names
    // the simulated device nothing needs to be set).
    std::function<std::unique_ptr<DispositivoEtiqueta>(const QString &porta)> criarDispositivo;

private:
    int m_linhas = 0;
};

// The label view's identifier when the database holds a view of that name with a procod
// column; "View X não existe." otherwise.
QString ViewEtiquetaValida(const QString &view);
