#pragma once
// "Pesquisar" over the shared location query (DMLoc): the memorised search of
// PesquisarCodigoMemorizado. The query outlives the dialog, so the last result, search and
// sort are there again at the next call; Esc leaves it open. escolhido() tells whether a row
// was chosen.
#include "framework/search/FormPesquisa.h"

#include <memory>

class TDataSet;
class TFonteDados;

// The long-lived location query shared by the memorised searches.
class TDMLoc {
public:
    TDMLoc();
    ~TDMLoc();
    TDataSet *QueryLoc;
    TFonteDados *DsLoc;
    int ColunaReescrita = -1;   // the column its SELECT was last rewritten for

private:
    std::unique_ptr<TDataSet> m_consulta;
    std::unique_ptr<TFonteDados> m_fonte;
};

// The program's location data module (made on first use).
TDMLoc &DMLoc();

class TFormL4 : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormL4(QWidget *pai = nullptr);
    bool escolhido() const { return m_escolhido; }

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void duploClique() override;
    void desistir() override;   // the shared query stays open
    int colunaReescrita() const override { return DMLoc().ColunaReescrita; }
    void definirColunaReescrita(int coluna) override { DMLoc().ColunaReescrita = coluna; }

private:
    bool m_escolhido = false;
};
