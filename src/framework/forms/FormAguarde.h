#pragma once
// The wait box shown while a report is prepared or data processed: a blue panel with what is
// being done, "Aguarde..." and a running animation. It does not block: the caller goes on
// working and closes it with FecharAguarde.
#include <QWidget>

class QLabel;
class QProgressBar;

class TFormAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TFormAguarde(QWidget *pai = nullptr);
    QLabel *Label1 = nullptr;          // what is being done
    QLabel *Label2 = nullptr;          // "Aguarde..."
    QProgressBar *Animate1 = nullptr;  // runs while the window is shown
    bool animando() const;

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;
};

inline TFormAguarde *FormAguarde = nullptr;

// Flag bits of MostrarAguarde.
enum AguardeFlag : int { agImprimindo = 1, agProcessando = 2 };

// Shows the wait box: bit 1 "Imprimindo Relatório", bit 2 "Processando Dados" (bit 2 wins).
// A box already shown is reused.
void MostrarAguarde(int flags);
// Closes and frees the wait box when it exists.
void FecharAguarde();

// "Processando Dados" for the life of the object (a save that runs inside a scope): shown when
// made, closed when the scope ends, also by an exception, before any message of the outcome.
class TAguardeProcessando {
public:
    TAguardeProcessando() { MostrarAguarde(agProcessando); }
    ~TAguardeProcessando() { FecharAguarde(); }
    TAguardeProcessando(const TAguardeProcessando &) = delete;
    TAguardeProcessando &operator=(const TAguardeProcessando &) = delete;
};
