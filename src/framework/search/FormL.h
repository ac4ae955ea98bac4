#pragma once
// "Pesquisar": the code lookup dialog of PesquisarCodigo and its family. Typing waits 400 ms
// after the last key (a text column needs 2 characters unless Enter forces the search);
// Enter searches at once and chooses the current row; a double click chooses it. After the
// dialog closes the query is still open exactly when a row was chosen.
#include "framework/search/FormPesquisa.h"
#include "framework/search/GlobaisPesquisa.h"

#include <memory>

class TFormL : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormL(QWidget *pai = nullptr);

    // Show-time set-up of the columns (select column 0, status bar); on by default.
    bool ConfigurarColunasAoExibir = true;
    bool escolhido() const { return m_escolhido; }

    // Rewrites the SELECT to search and sort (descending) on the field or expression.
    void ReescreverSQLColuna(const QString &campo);
    // The search of the typed text on the selected column; forced by Enter.
    void ExecutarBusca(bool forcado);

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void teclaDigitada(QChar tecla) override;
    void tituloClicado(int coluna) override;
    void duploClique() override;
    void colunaEntrou(int coluna) override;
    bool letrasNoNumerico() const override { return true; }

private:
    void escolher();
    int m_colunaUltimaBusca = -1;
    QString m_textoUltimaBusca;
    bool m_escolhido = false;
};

// The lookup dialog on screen (one at a time), or nullptr.
inline TFormL *FormL = nullptr;

// The lookup dialog of one lookup: while it lives PesquisaAberta is set and FormL points at
// it; both are cleared, and the dialog released, on every way out.
class TDialogoPesquisa {
public:
    explicit TDialogoPesquisa(QWidget *pai);
    ~TDialogoPesquisa();
    TDialogoPesquisa(const TDialogoPesquisa &) = delete;
    TDialogoPesquisa &operator=(const TDialogoPesquisa &) = delete;
    TFormL *operator->() const { return m_form.get(); }
    TFormL &form() const { return *m_form; }

private:
    TGuardaPesquisaAberta m_aberta;
    std::unique_ptr<TFormL> m_form;
};
