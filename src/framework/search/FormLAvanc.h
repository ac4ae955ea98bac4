#pragma once
// "Localização": the multiple choice of PesquisarVarios. Column 0 is the check column
// (field "check"): a double click, or a blank while it is selected, marks or unmarks the
// current row; a click on its title marks or unmarks every row. Enter confirms (marking the
// current row when none is marked); the query is still open afterwards exactly when the user
// confirmed, with "X" in the check field of the chosen rows.
#include "framework/search/FormPesquisa.h"

class TFormLAvanc : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormLAvanc(QWidget *pai = nullptr);

    static inline const QString CampoMarca = QStringLiteral("check");

    bool escolhido() const { return m_escolhido; }
    int quantidadeMarcados() const;
    void marcarDesmarcar();

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void teclaDigitada(QChar tecla) override;
    void tituloClicado(int coluna) override;
    void duploClique() override;

private:
    void marcarTodos();
    bool m_escolhido = false;
};
