#pragma once
// Helpers of the tests of the declared registers: a row chosen in a search or lookup list by
// typing its start, a listing preview that only records what it was given, and a register
// reopened on one key as its search leaves it.
#include "registers/parties/CadastroTeste.h"

#include "framework/data/DataSet.h"
#include "framework/crud/FormBaseCadastro.h"
#include "framework/search/FormPesquisa.h"
#include "support/EscolhaPesquisa.h"
#include "framework/output/ImpressaoListagem.h"

#include <QTableView>

// Answers the search (or lookup list) dialog: types the text in the column and takes the row.
inline std::function<void(QWidget *)> EscolherNaPesquisa(const QString &texto, int coluna = 1)
{
    return EscolherNaLista(texto, coluna);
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

// Answers the register search of the state-framework windows: the typed start, then the row.
inline void ResponderBusca(RespondedorDialogos &resp, const QString &inicio)
{
    resp.responderCom(EscolherNaPesquisa(inicio.toUpper()));
}

// Delete of the record shown, answered Yes: the register asks with its words and then refuses
// with the message.
inline void ExcluirRecusado(RespondedorDialogos &resp, QWidget *janela, const QString &palavras, const QString &recusa)
{
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(janela, "tbExcluir");
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos()[0].contains(palavras)) << resp.textos()[0].toStdString();
    EXPECT_TRUE(resp.textos()[1].endsWith(recusa)) << resp.textos()[1].toStdString();
}
