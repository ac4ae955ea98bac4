#pragma once
// The program-wide variable that holds a window opened one instance at a time: it points at
// the window while the window exists and is cleared when the window goes.
//
//     TInstanciaJanela<TFormZona> m_instancia{FormZona, this};
template <class T>
class TInstanciaJanela {
public:
    TInstanciaJanela(T *&variavel, T *janela) : m_variavel(variavel), m_janela(janela) { m_variavel = janela; }
    ~TInstanciaJanela()
    {
        if (m_variavel == m_janela) m_variavel = nullptr;
    }
    TInstanciaJanela(const TInstanciaJanela &) = delete;
    TInstanciaJanela &operator=(const TInstanciaJanela &) = delete;

private:
    T *&m_variavel;
    T *m_janela;
};
