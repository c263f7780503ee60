/*
 * Gives tests a window that writes selected events as text lines, each led by the window's name,
 * into a list the test owns. Windows can share a list, which then shows the order of events
 * between them.
 */
#pragma once
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

// A window that writes down the messages it gets, for tests to compare.
class RecordingWnd : public Wnd {
public:
    // The list is not owned and has to outlive the window, whose destructor may still write to it.
    // Null turns the lines off, while timers still fills.
    explicit RecordingWnd(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    // Destroyed here, not in the base destructor, so that OnDestroy still reaches this class.
    ~RecordingWnd() override { DestroyWindow(); }

    // Handed back by OnCreate, so it has to be set before Create is called.
    int createResult = 0;
    std::vector<unsigned> timers;

protected:
    int OnCreate() override
    {
        Write("create");
        return createResult;
    }
    void OnDestroy() override { Write("destroy"); }
    void OnSize(unsigned type, int cx, int cy) override
    {
        Write("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnMove(int x, int y) override { Write("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnTimer(unsigned id) override
    {
        timers.push_back(id);
        Write("timer " + std::to_string(id));
    }
    void OnLButtonDown(unsigned flags, CPoint point) override
    {
        Write("lbuttondown " + std::to_string(flags) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
    }

    void Write(const std::string& text)
    {
        if (m_log)
            m_log->push_back(m_name + ": " + text);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};
