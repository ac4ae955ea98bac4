#pragma once
// Helpers of the tests of the declared registers: a row chosen in a search or lookup list by
// typing its start, a listing preview that only records what it was given, and a register
// reopened on one key as its search leaves it.
#include "CadastroTeste.h"

#include "framework/DataSet.h"
#include "framework/FormBaseCadastro.h"
#include "framework/FormPesquisa.h"
#include "framework/ImpressaoListagem.h"

#include <QTableView>

// Answers the search (or lookup list) dialog: types the text in the column and takes the row.
inline std::function<void(QWidget *)> EscolherNaPesquisa(const QString &texto, int coluna = 1)
{
    return [texto, coluna](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f) << "a search dialog";
        f->selecionarColuna(coluna);
        QTest::keyClicks(f->DBGridB, texto);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();   // nothing to take: give up rather than wait
    };
}

// The listing preview: keeps the title and the number of rows of the listing.
class FormImprRegistro : public IFormImpr {
public:
    static inline QString Titulo;
    static inline int Linhas = -1;
    static void Instalar()
    {
        Titulo.clear();
        Linhas = -1;
        DefinirCriadorFormImpr([] { return std::make_unique<FormImprRegistro>(); });
    }
    TDataSet &consulta() override { return m_consulta; }
    void limparColunas() override {}
    void adicionarColuna(const TColunaGrade &) override {}
    int larguraGrade() const override { return 600; }
    void definirCabecalho(const QStringList &) override {}
    void definirTitulo(const QString &titulo) override { Titulo = titulo; }
    void exibirModal() override { Linhas = m_consulta.quantidadeRegistros(); }

private:
    TDataSet m_consulta;
};

// The model-driven register reopened on its key (a QVariantList for several key columns).
inline void MostrarCadastro(TFormBaseCadastro *janela, const QVariant &chave)
{
    janela->QueryCadastro.fechar();
    janela->QueryCadastro.definirParametros(chave);
    janela->QueryCadastro.abrir();
}
