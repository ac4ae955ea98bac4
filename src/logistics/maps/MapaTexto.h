#pragma once
// The frame every text separation map shares: a counting pass and a printing pass through
// the same code (the counting pass writes nothing but moves every counter alike, so the page
// total is known before the first footer prints), pages of 62 lines where each block tests
// its fit first, and the blocks of each layout: 0 and 4 on 156 columns, 1, 2, 3 and 11 on
// 131 columns.
#include "logistics/maps/DadosMapaTexto.h"

class TSaidaTexto;

class TMapaTexto {
public:
    static constexpr int LinhasPagina = 62;

    // impressora: the output is a printer (set-up codes, form feeds, the printer-only lines).
    TMapaTexto(const TDadosMapaTexto &dados, bool impressora);

    // Runs the counting pass and returns the page total.
    int contarPaginas();
    // The printing pass (the counting pass first when it has not run): set-up codes on a
    // printer, then every line.
    void imprimir(TSaidaTexto &saida);
    int totalPaginas() const { return m_totalPaginas; }

private:
    bool estreito() const;
    int largura() const;
    void passo();
    void passoLargo();
    void passoEstreito();

    void linha(const QString &texto);
    void controle(const QByteArray &bytes);
    bool cabe(int linhas) const { return m_linhas + linhas <= LinhasPagina; }
    void novaPagina();

    void cabecalhoPagina();
    void cabecalhoPaginaLargo();
    void cabecalhoPaginaEstreito();
    void linhasComuns();
    void cabecalhoGrupo();
    void cabecalhoEndereco();
    void cabecalhoPedido();
    void item(const TItemMapaTexto &i);
    void rodapeEndereco();
    void quebraEndereco(const QString &endereco);
    void assinaturas();
    void notas();
    void resumo();
    void tituloLocalidades();
    void localidades();

    QString qtdeTexto(const Decimal &q) const;

    const TDadosMapaTexto &m_d;
    bool m_impressora;
    TSaidaTexto *m_saida = nullptr;
    bool m_imprimindo = false;
    bool m_contado = false;
    int m_pagina = 0;
    int m_totalPaginas = 0;
    int m_linhas = 0;
    QString m_endereco;
    int m_pedido = 0;
    int m_itensGrupo = 0;
    Decimal m_qtdeTotal;
};
